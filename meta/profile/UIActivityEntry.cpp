/*
 * Fills the profile from the player's record and switches its two tabs through animator triggers.
 * Each opening refreshes the scene cards and the statistics, while UpdateAvatarAndName renews only
 * the name and the pictures after an edit. The butterfly list can scroll only between AfterShow
 * and BeforeClose, and the home screen's butterfly particles pause from BeforeShow until
 * AfterClose.
 */
#include "meta/profile/UIActivityEntry.h"

#include "butterfly/Butterfly.h"
#include "butterfly/UIButterfly.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/home/UIHome.h"
#include "meta/profile/UIAvatar.h"
#include "shell/Avatars.h"
#include "shell/UIControl.h"

namespace {

constexpr int openingMarkFrom = 80;  ///< Levels won.
constexpr int widestName = 660;      ///< A longer name shrinks, and so keeps clear of the back button.

}  // namespace

void UIActivityEntry::awake() {
  StackedDialog::awake();
  btnBack->onClick.add([this] { btnBackClick(); });
  btnNameEdit->onClick.add([this] { NameEditClick(); });
  avatarBtn->onClick.add([this] { AvatarClick(); });
  btnAchieveMode->onClick.add([this] { SwitchToAchieveMode(); });
  btnButterFlyMode->onClick.add([this] { SwitchToButterFlyMode(); });
  // The scene is captured by value, so each card keeps its own number after the loop has ended.
  for (int scene = 0; scene < butterflies::scenes; ++scene)
    sceneCards[scene].button->onClick.add([this, scene] { btnActivityClick(scene); });
}

void UIActivityEntry::BeforeShow() {
  ButterflyScrollRect->setEnabled(false);
  ui().uIHome->butterflyIcon->HiddenPartical();
  StackedDialog::BeforeShow();
  showScenes();
  RefreshData();
}

void UIActivityEntry::AfterShow() {
  ButterflyScrollRect->setEnabled(true);
  // The request to rename is cleared as it is read, and saved below, so the editor opens by itself
  // only once per request.
  if (!std::exchange(user().isShowRename, false)) return;
  AvatarClick();
  user().Save();
}

void UIActivityEntry::BeforeClose() { ButterflyScrollRect->setEnabled(false); }

void UIActivityEntry::AfterClose() {
  StackedDialog::AfterClose();
  ui().uIHome->butterflyIcon->ShowParticale();
}

void UIActivityEntry::showScenes() {
  const bool running =
      user().levelProcress >= openingMarkFrom && butterflies::isEventDay(world().clock.now());
  for (int scene = 0; scene < butterflies::scenes; ++scene) {
    const SceneCard& card = sceneCards[scene];
    // nextId serves as the number hatched so far. The clamp keeps the bar between empty and full.
    const int hatched = std::clamp(Collection::of(scene).nextId, 0, butterflies::hatchesPerTree);
    card.bar->fillAmount = static_cast<float>(hatched) / butterflies::hatchesPerTree;
    // The division rounds down, so 100% appears only when the whole tree has hatched.
    card.barInfo->text = fmt::format("{}%", hatched * 100 / butterflies::hatchesPerTree);
    // At most one card is marked, and only on an event day for a player with at least 80 levels
    // won.
    card.openingMark->setActive(running && scene == user().butterActicity);
  }
}

void UIActivityEntry::RefreshData() {
  const GameUser& player = user();
  SetAnimTrigger("Switch_Idle");
  // Set directly, since switchTo would play the click sound and a switching animation during the
  // opening.
  btnState = Tab::Statistics;
  showIdentity(0);
  scoreTxt->text = engine::withThousands(player.Brilliance);
  levelTxt->text = std::to_string(player.levelProcress);
  answerWordTxt->text = std::to_string(player.answerWord);
  // Widened before the addition, because two large counts may together exceed the range of an int.
  wrongWordTxt->text = std::to_string(std::int64_t{player.boundWord} + player.answerWord);
  starCollectTxt->text = std::to_string(player.pupaCount);
  cocoonsTxt->text = std::to_string(player.quoteLevelProcess);
  lastMonthAccumTxt->text = std::to_string(player.lastMonthAccum);
  bestMonthAccumTxt->text = std::to_string(player.monthlyBestAccum);
  TitleContent->setActive(player.firstShowTitle);
  titleBadge->sprite = ui().leveTitleBg;
}

void UIActivityEntry::UpdateAvatarAndName() { showIdentity(10); }

void UIActivityEntry::showIdentity(int namePadding) {
  titleNameTxt->text = user().userName;
  // A name 640 wide with a padding of 10 gets 650; one of 655 would need 665 and is held at 660.
  const int width = CalculateLengthOfText(user().userName, *titleNameTxt) + namePadding;
  titleNameTxt->node().sizeDelta = {std::min(width, widestName), 100};
  titleAvatarImg->sprite = avatarImg->sprite = avatarSprite(user().userPicture);
  avatarImg->color = Color::white();
}

int UIActivityEntry::CalculateLengthOfText(std::string_view message, const Text& text) {
  // Rounded up so that the box is never narrower than the text: 120.2 becomes 121.
  return static_cast<int>(std::ceil(text.widthOf(message)));
}

void UIActivityEntry::switchTo(Tab tab, std::string_view trigger) {
  // Stores the new tab and compares the old one in one step. Pressing the current tab makes no
  // sound and does not restart its animation.
  if (std::exchange(btnState, tab) == tab) return;
  playSound(GameMusic::BTN_CLICK);
  SetAnimTrigger(trigger);
}

void UIActivityEntry::AvatarClick() { ui().uIAvatar->Show(); }

void UIActivityEntry::btnActivityClick(int scene) {
  playSound(GameMusic::BTN_CLICK);
  ui().uIButterfly->visit(scene);
}

void UIActivityEntry::btnBackClick() {
  SetAnimTrigger("Switch_Out");
  dismiss();
}
