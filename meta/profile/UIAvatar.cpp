/*
 * Lets the player choose a name and a picture, and applies both together on confirmation. Picking
 * a picture changes only _selectingID and the circles; the player's record is untouched until
 * ConfirmClick finds the name acceptable and calls adopt. Closing the dialog drops the choice,
 * because BeforeShow loads both values from the record again.
 */
#include "meta/profile/UIAvatar.h"

#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/home/UIHome.h"
#include "meta/profile/AvatarItem.h"
#include "meta/profile/UIActivityEntry.h"
#include "online/FirebaseManager.h"
#include "online/boards/UIRank.h"
#include "online/boards/UIRankNew.h"
#include "online/cloud/FirebaseStorageManager.h"
#include "shell/UIControl.h"

namespace {

constexpr std::string_view nameWarning_1 = "Username must contain only 16 characters";
constexpr std::string_view nameWarning_2 = "Username must contain only letters and numbers";
constexpr std::string_view nameWarning_3 = "Spaces can only exist between letters or numbers";
constexpr std::string_view nameWarning_4 = "Too many YOUs, no more please!";

// Characters above 0xFFFF take two UTF-16 units, so a letter followed by an emoji such as U+1F600
// counts as 3.
std::size_t utf16Length(std::string_view text) {
  const std::u32string characters = engine::decodeUtf8(text);
  return characters.size() + std::ranges::count_if(characters, [](char32_t c) { return c > 0xFFFF; });
}

// Tests single bytes. The bytes of an accented letter in UTF-8 lie outside these ranges, so such a
// name is refused.
bool allowedInName(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

}  // namespace

// An empty result means the name is acceptable. The order decides which warning is shown: an
// overlong name with symbols gets the one about length. Only the exact spelling "You" is refused,
// so "you" passes. Inner spaces are fine, as in "A B", while a name made only of spaces fails at
// its first character.
std::string_view UIAvatar::objectionTo(std::string_view name) {
  if (name.empty() || utf16Length(name) > longestName) return nameWarning_1;
  if (name == "You") return nameWarning_4;
  if (!std::ranges::all_of(name, allowedInName)) return nameWarning_2;
  if (name.starts_with(' ') || name.ends_with(' ')) return nameWarning_3;
  return {};
}

void UIAvatar::awake() {
  UIDialog::awake();
  btnConfirm->onClick.add([this] { ConfirmClick(); });
  btnClose->onClick.add([this] { CloseClick(); });
}

void UIAvatar::BeforeShow() {
  scroll->content->anchoredPosition = Vec2{0};
  ShowNameWarning({});
  SetSelectingID(user().userPicture);
  nameInput->text = user().userName;
}

void UIAvatar::SetSelectingID(int id) {
  _selectingID = id;
  RefreshItemsCircle(id);
}

void UIAvatar::RefreshItemsCircle(int id) {
  for (AvatarItem* item : avatarItems) item->RefreshSelectedCircle(id);
}

bool UIAvatar::JudgeNameInput(std::string_view nameStr) {
  const std::string_view objection = objectionTo(nameStr);
  ShowNameWarning(objection);
  return objection.empty();
}

void UIAvatar::ShowNameWarning(std::string_view str) {
  // When hiding, the old words stay in place so that they can fade out instead of vanishing at
  // once.
  if (!str.empty()) nameWarningTxt->text = str;
  tween::fade(nameWarningTxt->node(), str.empty() ? 0 : 1, 0.2f);
}

void UIAvatar::ConfirmClick() {
  if (JudgeNameInput(nameInput->text)) adopt(nameInput->text);
  playSound(GameMusic::BTN_CLICK);
}

// The record is changed first, since the profile reads the name and the picture from it when it
// refreshes.
void UIAvatar::adopt(const std::string& name) {
  GameUser& player = user();
  player.setUserName(name);
  player.setUserPictire(_selectingID);
  ui().uIActivityEntry->UpdateAvatarAndName();
  ui().uIHome->refreshAvatarImg();
  if (FirebaseManager::Instance().show_New_Leadboard) player.needUpdateUserInfo = true;
  // A ranking is refreshed only while it is on the dialog stack.
  if (ui().UIStack.contains("UIRank")) ui().uIRank->SetSelfItem();
  if (ui().UIStack.contains("UIRankNew")) ui().uIRankNew->RefreshData();
  Close();
  TAEvent::SendUserProps(TAEventType::SET, "user_game_name", player.userName);
  TAEvent::SendUserProps(TAEventType::SET, "user_game_picture", player.userPicture);
  // Confirming a name settles any pending request to rename, so the profile will not open this
  // editor by itself. It is cleared before Save so that the saved record agrees.
  player.isShowRename = false;
  GameUser::Save();
  // Friends read the name and the avatar from the backup's summary, which would otherwise keep the old ones
  // until the next upload.
  FirebaseStorageManager::Instance().ForceStoreUserMetaData();
}

void UIAvatar::CloseClick() { dismiss(); }
