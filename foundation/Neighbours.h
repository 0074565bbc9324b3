#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Engine.h"

/// Every call that the foundation makes into the screens and features above it. In a world without a root
/// controller each does nothing, so the rules of the player record hold, and are tested, on their own.
namespace neighbours {

// The classic game screen.
/// The index of its level, while it shows.
std::optional<int> classicLevelShowing();
/// The number of answers of the level last set up.
int answerCount();
void showGift(int icon, const std::string& text, bool withCoin);
/// If the shop is open over it, sets its booster buttons up again when the shop next closes.
void refreshBoostersAfterShop();

// The shop.
/// The ids of the orders of this device whose goods have been collected.
std::vector<std::string> collectedOrders();
/// The full piggy bank's sale is over, and its purchase is not under way.
bool piggySaleLapsed();

// The shell.
void refreshCoinCounter();
void flyNewPlayerGift();
/// The page of the level map that holds the level, and its place there.
std::optional<std::pair<int, int>> mapPlaceOf(int level);

// Quote mode.
bool quoteScreenExists();
void unlockQuoteChapter();

// Online services.
void addRaceScore(int gain);
void uploadProgress();
/// The day's ad revenue that puts a player in the top 10, 20, 30, 40 and 50 percent; 0 while unknown.
std::array<double, 5> topRevenueThresholds();

// The ad layer.
std::string adLevelId();

}  // namespace neighbours
