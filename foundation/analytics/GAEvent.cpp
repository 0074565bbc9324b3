/*
 * Turns game happenings into design, progression, resource and business events and passes them to
 * the `DesignAnalytics` service. Most level-bound events take their level from the classic game
 * screen through `levelIndex`, which feeds both the stage choice and the filling of keys. Each
 * sender first writes the event to the debug log and then hands it to the service. The class keeps
 * no state of its own, so an event describes the level showing at the moment of the call.
 */
#include "foundation/analytics/GAEvent.h"

#include "foundation/Neighbours.h"
#include "foundation/Utils.h"
#include "services/Analytics.h"

namespace VelmoraGame {
namespace {

using Names = GAEventNames;

// Indexed by the result of `stage`, so the entries must stay in the order S0 to S6.
constexpr std::array startKeys{Names::NEW_GAME_STAR_S0, Names::NEW_GAME_STAR_S1, Names::NEW_GAME_STAR_S2,
                               Names::NEW_GAME_STAR_S3, Names::NEW_GAME_STAR_S4, Names::NEW_GAME_STAR_S5,
                               Names::NEW_GAME_STAR_S6};
constexpr std::array completeKeys{Names::NEW_GAME_COMPLETE_S0, Names::NEW_GAME_COMPLETE_S1,
                                  Names::NEW_GAME_COMPLETE_S2, Names::NEW_GAME_COMPLETE_S3,
                                  Names::NEW_GAME_COMPLETE_S4, Names::NEW_GAME_COMPLETE_S5,
                                  Names::NEW_GAME_COMPLETE_S6};

// Looked up on each call, so no pointer to the service is kept here.
DesignAnalytics& analytics() { return service<DesignAnalytics>(); }

// The format string is checked against its arguments at compile time, so a wrong placeholder fails
// the build and not the game.
template <class... Args>
void logStat(fmt::format_string<Args...> format, Args&&... args) {
  Utils::DebugLog(DebugType::STAT_INFO, fmt::format(format, std::forward<Args>(args)...));
}

// Counts from zero; `levelNumber` adds one to give the number that players see.
int levelIndex() { return neighbours::classicLevelShowing().value_or(0); }
int levelNumber() { return levelIndex() + 1; }

/// Stages are 500 levels long, and the dashboards know them in this order.
int stage() {
  // Each entry covers 500 level indexes, and the clamp keeps later levels on the last entry. Level
  // 500 has index 499 and gives stage 0, level 501 gives stage 1, level 1501 has index 1500 and
  // gives stage 6, and level 2501 gives stage 3. No entry may exceed 6, the last index of the key
  // arrays.
  constexpr std::array stages{0, 1, 2, 6, 6, 3, 4, 5, 6};
  return stages[std::clamp<int>(levelIndex() / 500, 0, stages.size() - 1)];
}

// Replaces both placeholder forms as plain text. For level 42, "{0:00000}" becomes "00042" and
// "{0}" becomes "42"; a key without either comes back unchanged.
std::string withLevel(std::string_view key) {
  const std::string padded = engine::replaceAll(key, "{0:00000}", fmt::format("{:05}", levelNumber()));
  return engine::replaceAll(padded, "{0}", fmt::to_string(levelNumber()));
}

}  // namespace

void GAEvent::SendProgression(int status) {
  const std::string id = withLevel("L{0:00000}");
  logStat("GA ProgressionEvent: status={};lid={}", status, id);
  analytics().progression(status, id, std::nullopt);
}

void GAEvent::SendProgression(int status, int score) {
  const std::string level = neighbours::adLevelId();
  // Without a level id the event would have nothing to belong to, so it is neither logged nor
  // sent.
  if (level.empty()) return;
  // The id is text, so it is padded on the left with zeros: "42" gives "L00042", and an id longer
  // than five characters is kept whole.
  const std::string id = fmt::format("L{:0>5}", level);
  logStat("GA ProgressionEvent: status={};lid={};score={}", status, id, score);
  analytics().progression(status, id, score);
}

void GAEvent::SendStartNewLevel() { SendCustom(startKeys[stage()]); }
void GAEvent::SendCompleteNewLevel() { SendCustom(completeKeys[stage()]); }

// Sends the key exactly as given, so it suits keys that have no placeholder.
void GAEvent::SendSimple(std::string_view key) {
  logStat("GA DesignEvent: key={};", key);
  analytics().design(key, std::nullopt);
}

void GAEvent::SendCustom(std::string_view key) {
  logStat("GA DesignEvent: level={};key={}", levelNumber(), withLevel(key));
  analytics().design(withLevel(key), std::nullopt);
}

void GAEvent::SendCustom(std::string_view key, float value) {
  logStat("GA DesignEvent: level={};key={};value={}", levelNumber(), withLevel(key), value);
  analytics().design(withLevel(key), value);
}

void GAEvent::SendFlow(std::string_view key, std::string_view first, std::string_view second,
                       std::string_view third) {
  std::string filled{key};
  // Each text replaces both forms of its own place, which is why `place` advances only in the
  // second call. The text goes in as it is, without padding, and an omitted one is empty and so
  // removes its placeholder.
  for (int place = 0; const std::string_view text : {first, second, third}) {
    filled = engine::replaceAll(filled, fmt::format("{{{}}}", place), text);
    filled = engine::replaceAll(filled, fmt::format("{{{}:00000}}", place++), text);
  }
  logStat("GA DesignEvent: flow:key={}", filled);
  analytics().design(filled, std::nullopt);
}

void GAEvent::SetTag(int index, std::string_view tag) {
  // Dimensions 1 and 2 are chosen by number; any other index, 0 included, lands in dimension 3.
  analytics().setDimension(index == 1 || index == 2 ? index : 3, tag);
}

void GAEvent::GetResource(std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId) {
  logStat("GA ResourceEvent Get: currency={};amount={};itemtype={};itemid={}", currency, amount, itemType,
          itemId);
  // The flow alone tells income from spending; the amount is passed on with its sign unchanged.
  analytics().resource(DesignAnalytics::Flow::Source, currency, amount, itemType, itemId);
}

void GAEvent::CostResource(std::string_view currency, float amount, std::string_view itemType,
                           std::string_view itemId) {
  logStat("GA ResourceEvent Cost: currency={};amount={};itemtype={};itemid={}", currency, amount, itemType,
          itemId);
  analytics().resource(DesignAnalytics::Flow::Sink, currency, amount, itemType, itemId);
}

void GAEvent::SendPurchase(float amount, std::string_view purduceName, std::string_view itemId,
                           std::string_view itemType) {
  logStat("GA BusinessEvent amount={};itemType={};itemId={};cartType={}", amount, itemId, purduceName,
          itemType);
  // The service gets whole cents. Rounding matters because 4.99 as a float times 100 is just under
  // 499, and a plain cast would cut it to 498.
  analytics().business("USD", static_cast<int>(std::lround(amount * 100.0)), itemId, purduceName, itemType);
}

}  // namespace VelmoraGame
