/*
 * Fits the screens to the device by its ratio of width to height: narrow devices give up a strip
 * at the top, tablets get other canvas scalers and enlarged background pictures. layOutScreens
 * picks the case. The two ranges do not meet, so at most one adjustment applies, and a ratio such
 * as 0.5625 gets neither.
 */
#include "butterfly/UIButterfly.h"
#include "butterfly/album/UIBurtterflyMap.h"
#include "classic/extras/UIExtraWords.h"
#include "classic/game/UIGame.h"
#include "classic/tutorial/UIGameGuide.h"
#include "meta/gifts/UIDailyRewards.h"
#include "meta/home/UIHome.h"
#include "meta/levelmap/UILevel.h"
#include "meta/profile/UIActivityEntry.h"
#include "meta/settings/UIOptions.h"
#include "meta/shop/UIShop.h"
#include "meta/shop/uIPayResult.h"
#include "meta/videos/UIFreeCoins.h"
#include "online/boards/UIRank.h"
#include "online/boards/UIRankNew.h"
#include "online/race/UIPVP_PostEnd.h"
#include "online/race/UIPVP_Poster.h"
#include "online/race/UIPVP_Rank.h"
#include "online/race/UIPVP_Reawards.h"
#include "online/social/UIPrompt_Facebook.h"
#include "quote/UILevels_Challenge.h"
#include "quote/UIQuoteGame.h"
#include "quote/UIQuoteTutorial.h"
#include "shell/UIControl.h"
#include "shell/UITheme.h"
#include "shell/UITips.h"
#include "shell/UITop.h"
#include "shell/UIloading.h"

namespace {

constexpr float notchHeight = 100;
constexpr Vec2 tabletReference{1700, 2600};

float screenRatio() { return world().screenSize().x / world().screenSize().y; }

/// Gives the node the picture's shape and `lift`s it, as far as that leaves no edge of its parent bare.
void coverParent(Node& node, Vec2 picture, float lift) {
  // A picture of 1000 by 2000 in a parent of 1700 by 2600 gives the factors 1.7, 1.7 and 1.3; the
  // largest wins, so the size becomes 1700 by 3400.
  const Vec2 room = node.parent()->size();
  const Vec2 size =
      picture * std::max({tabletReference.x / picture.x, room.x / picture.x, room.y / picture.y});
  node.setAnchors(Vec2{0.5f});
  node.sizeDelta = size;
  // Half the spare height is as far as the picture can rise before its lower edge shows: 3400 over
  // 2600 allows 400, so a lift of 340 stands, while a parent 3000 high would cut it to 200.
  node.anchoredPosition = {0, std::min(lift, (size.y - room.y) / 2)};
}

}  // namespace

bool UIControl::IsIphoneX() { return screenRatio() <= 0.5f; }

// 1600 by 2560 (0.625) and 1536 by 2048 (0.75) count as tablets; ratios from 0.68 up to 0.74 do
// not.
bool UIControl::IsPad() {
  const float ratio = screenRatio();
  return (ratio >= 0.6f && ratio < 0.68f) || ratio >= 0.74f;
}

void UIControl::layOutScreens() {
  if (IsPad()) layOutForTablet();
  if (!IsIphoneX()) return;
  const Component* const screens[] = {uIloading,       uIHome,
                                      uIDailyRewards,  uITop,
                                      uIGame,          uILevel,
                                      uIShop,          uIFreeCoins,
                                      uIOptions,       uITips,
                                      uIExtraWords,    uIPayResult,
                                      uIGameGuide,     uIButterfly,
                                      uIBurtterflyMap, uIActivityEntry,
                                      uiQuoteGame,     uILevels_Challenge,
                                      uIQuoteTutorial, uIRank,
                                      uIRankNew,       uIPrompt_Facebook,
                                      uIPVP_Poster,    uIPVP_Rank,
                                      uIPVP_PostEnd,   uIPVP_Reawards};
  for (const Component* screen : screens) {
    Node& node = screen->node();
    // Only the top edge comes down. The shift is taken from the present offset, so a second run
    // would lower the screens by 200 in all.
    node.setOffsets(node.offsetMin(), node.offsetMax() - Vec2{0, notchHeight});
  }
}

void UIControl::layOutForTablet() {
  using Mode = Canvas::Scaler::Mode;
  for (Canvas* canvas : {uiCanvas, quoteCanvas, activityCanvas})
    canvas->setScaler({.reference = tabletReference, .mode = Mode::Match, .match = 0.5f});
  bgCanvas->setScaler({.reference = tabletReference, .mode = Mode::Match, .match = 0});

  const Vec2 picture = homeBgRect->get<Image>()->sprite.size();
  coverParent(*homeBgRect, picture, 340);
  coverParent(uITheme->node(), picture, 0);
}
