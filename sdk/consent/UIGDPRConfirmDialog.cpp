/*
 * Stores the player's answer and closes the dialog. The first-show flag is cleared on showing, so
 * a dialog left unanswered still counts as shown.
 */
#include "sdk/consent/UIGDPRConfirmDialog.h"

#include "sdk/consent/DataGDPRConfirm.h"

namespace VelmoraSDK {

void UIGDPRConfirmDialog::awake() {
  mDisagreeBtn->onClick.add([this] { ClickDisagree(); });
  mAgreeBtn->onClick.add([this] { ClickAgree(); });
}

void UIGDPRConfirmDialog::AfterShow() { DataGDPRConfirm::Instance().SetGDPRFirstShow(false); }

void UIGDPRConfirmDialog::answer(bool agree) {
  DataGDPRConfirm::Instance().SetGDPRAgreeState(agree);
  Close();
}

}  // namespace VelmoraSDK
