/*
 * Runs the root controller and the small state that screens share: the pop-up slot, the player's
 * title with its badge, and which canvases can be seen. The first instance registers itself in its
 * constructor, and selfInstance finds it from then on. Each frame it advances the tag timer, once
 * that is started, and handles the back key.
 */
#include "shell/UIControl.h"

#include <algorithm>

#include "foundation/GameUser.h"
#include "foundation/analytics/GAEvent.h"
#include "foundation/player/RecordDates.h"
#include "online/boards/LeadBoardData.h"
#include "quote/QuoteLevelData.h"
#include "shell/TitleLadder.h"
#include "shell/catalogue/Table.h"

namespace {

struct Root {
  Handle<UIControl> control;
};

// The node stays active; only its visibility and its input change.
void setShown(Canvas& canvas, bool shown) {
  canvas.node().alpha = shown ? 1 : 0;
  canvas.node().takesInput = shown;
}

}  // namespace

UIControl::UIControl() {
  if (auto& root = world().state<Root>(); !root.control) root.control = this;
}

UIControl::~UIControl() = default;

UIControl* UIControl::selfInstance() { return world().state<Root>().control.get(); }

void UIControl::awake() { Init(); }

void UIControl::update() {
  constexpr float secondsBetweenTags = 10;
  if (starCount) {
    refreshTime += world().time.delta;
    // The first tags go out ten seconds after starSendTag, not at once.
    if (refreshTime >= secondsBetweenTags) {
      sendTag();
      refreshTime = 0;
    }
  }
  if (world().input.pressed(engine::Key::Back)) pressBack();
}

void UIControl::starSendTag() {
  refreshTime = 0;
  starCount = true;
}

void UIControl::sendTag() {
  using VelmoraGame::GAEvent;
  const std::string& group = user().ABTEXT;
  // Any group other than ATEXT and CTEXT is tagged as B, an empty one too.
  GAEvent::Instance().SetTag(2, group == "ATEXT"   ? GAEvent::CustomATextPlayer
                                : group == "CTEXT" ? GAEvent::CustomCTextPlayer
                                                   : GAEvent::CustomBTextPlayer);
  GAEvent::Instance().SetTag(
      3, user().isWhiteNoise ? GAEvent::White_Noise_Enable : GAEvent::White_Noise_Disable);
}

bool UIControl::takePopUpSlot(PopUpSlot owner) {
  // A taken slot is refused to its present owner as well.
  if (showPopUpIndex != PopUpSlot::Free) return false;
  showPopUpIndex = owner;
  return true;
}

int UIControl::returnUserTitleName(int brilliance) {
  // A brilliance of 450 has passed the steps 100, 200 and 400, so the title is 2; below 100 it is
  // -1.
  const int title = titleFor(brilliance);
  user().leveTitleName = title;
  certainTileSprite(title);
  return title;
}

// Title -1 shows the badge of title 0. The list must reach the title, or `at` throws.
void UIControl::certainTileSprite(int title) { leveTitleBg = AcademicTitleSprite.at(std::max(title, 0)); }

Color UIControl::returnColor(std::string_view hex) { return parseHexColor(hex); }

Sprite UIControl::GetGameThemeSmallImg(std::string_view name) const {
  const auto found = std::ranges::find(Sprites, name, &Sprite::name);
  return found == Sprites.end() ? Sprite{} : *found;
}

bool UIControl::isNewDay() {
  return RecordDates::mayBeginDay(RecordDates::Period::dailyGift, user().dailyGiftSaveDay,
                                  world().clock.now());
}

int UIControl::GetMinofList(const std::vector<int>& numbers) {
  return numbers.empty() ? 1'000'000'000 : std::ranges::min(numbers);
}

void UIControl::openUICanves() {
  setShown(*uiCanvas, true);
  setShown(*activityCanvas, false);
  setShown(*quoteCanvas, false);
}

// Leaves the quote canvas as it was, unlike openUICanves, which hides both others.
void UIControl::openActivityCanvas() {
  setShown(*uiCanvas, false);
  setShown(*activityCanvas, true);
}

void UIControl::openQuoteCanvas() {
  setShown(*uiCanvas, true);
  setShown(*quoteCanvas, true);
}
