/*
 * Puts one of two fixed messages into the dialog; a type that is neither leaves the text already
 * there standing.
 */
#include "meta/settings/UINet.h"

#include "foundation/Utils.h"

void UINet::start() {
  btnClose->onClick.add([this] { btnCloseClick(); });
}

void UINet::setInformation(int type) {
  if (type == VideoServer) information->text = "Cannot Connect to Video Server";
  else if (type == Store) information->text = "Cannot Connet to App Store";
}

void UINet::btnCloseClick() {
  Utils::DebugLog(DebugType::GAMEPLAY_INFO, "Closing the connection message");
  dismiss();
}
