/*
 * Hands a click on a picture to the name editor, which marks it.
 */
#include "meta/profile/AvatarItem.h"

#include "meta/profile/UIAvatar.h"
#include "shell/UIControl.h"

void AvatarItem::awake() {
  selfBtn->onClick.add([this] { SelectSelf(); });
}

void AvatarItem::SelectSelf() { ui().uIAvatar->SetSelectingID(_id); }
