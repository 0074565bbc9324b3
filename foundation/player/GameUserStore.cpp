#include "engine/device/Json.h"
#include "foundation/GameUser.h"
#include "foundation/Neighbours.h"
#include "foundation/Saturating.h"
#include "foundation/Storage.h"
#include "foundation/player/RecordDates.h"

namespace {

struct StoredForm {
  GameUser& record;

  void jsonFields(auto&& field) {
#define FIELD(type, name, ...) field(std::string_view{#name, sizeof #name - 1}, record.name);
#include "foundation/player/GameUserFields.h"
#undef FIELD
  }
};

/// A backup comes without a check value, so a record may hold any number. The rules add to its numbers and
/// multiply its levels freely; these bounds lie far beyond what play can reach, and leave room for that.
void bringIntoRange(GameUser& record) {
  static constexpr int largestNumber = 2'100'000'000;
  const std::pair balances{record.GameMoney, record.Brilliance};  // These saturate by themselves.
  StoredForm{record}.jsonFields([](std::string_view, auto& field) {
    if constexpr (std::is_same_v<decltype(field), int&>)
      field = std::clamp(field, -largestNumber, largestNumber);
  });
  std::tie(record.GameMoney, record.Brilliance) = balances;
  for (int* level : {&record.levelProcress, &record.quoteLevelProcess, &record.curInLevel,
                     &record.quoteUnlockLevelCount, &record.quoteUnlockLevel})
    *level = std::clamp(*level, 0, 1'000'000);
  for (int* factor : {&record.quoteUnlockChapterCount, &record.quoteLevelsAllChapterCount,
                      &record.quoteLevelsInChapter, &record.quotoSpaceLevel})
    *factor = std::clamp(*factor, 0, 10'000);
}

/// Runs on every load, whatever the version.
void repair(GameUser& record) {
  record.GameMoney = saturatedAbs(record.GameMoney);
  if (record.version <= 149218) {
    record.quoteLevelsAllChapterCount = 251;
    record.firstShowTitle = record.Brilliance > 99;
  }
}

void endOldExperiments(GameUser& record) {
  record.INKTEXT = false;
  record.comboTestMode = true;
  if (record.version <= 130218) record.firstShowAllPromote = true;
  if (record.version <= 129218) record.isVideoPlanA = record.testPiggyTime = false;
  if (record.version <= 126218 && record.levelProcress >= 424 && record.levelProcress <= 600)
    addSaturating(record.GameMoney, 800);
}

/// A player who is past the bank's level without having it gets it soon, but not together with a booster.
void reschedulePiggyBank(GameUser& record) {
  if (record.ShowPiggyBank || record.levelProcress < record.firsgShowPiggyBankIndex) return;
  const int soon = saturated(std::int64_t{record.levelProcress} + 6);
  const bool taken = soon == record.firstShowRocketIndex || soon == record.firstShowHummerIndex;
  record.firsgShowPiggyBankIndex = taken ? 90 : soon;
}

}  // namespace

void GameUser::Save() { Storage::WriteConfig(Storage::playerRecord, GetMyDataWithJson()); }

std::string GameUser::GetMyDataWithJson() { return engine::json::write(StoredForm{Instance()}); }

std::optional<GameUser> GameUser::fromJson(std::string_view text) {
  GameUser record;
  StoredForm form{record};
  const auto document = engine::json::Value::parse(text);
  if (!document || !engine::json::get(*document, form)) return std::nullopt;
  bringIntoRange(record);
  return record;
}

bool GameUser::ReadFromLocal() {
  const std::string text = Storage::ReadConfig(Storage::playerRecord, "");
  const auto stored = fromJson(text);
  if (stored) Instance() = *stored;
  else if (!text.empty()) Storage::setAside(Storage::playerRecord);
  // Collecting an order has always saved its goods with the record, so a record of an earlier release holds
  // all that this device collected; a new one holds nothing yet.
  if (!Instance().grantedOrders)
    Instance().grantedOrders = stored ? neighbours::collectedOrders() : std::vector<std::string>{};
  Instance().CheckCompatible();
  return stored.has_value();
}

bool GameUser::SetMyInstance(std::string_view jsonstr) {
  auto restored = fromJson(jsonstr);
  if (!restored) return false;
  restored->spellScore = spellScore;
  restored->spellIndex = spellIndex;
  restored->lastSpellIndex = lastSpellIndex;
  restored->robotInfo = robotInfo;
  restored->isInChampionshipSpellOut = isInChampionshipSpellOut;
  restored->spellEndTime = spellEndTime;
  restored->spellSettledEnd = spellSettledEnd;
  // The periods are this device's; those that the backup's device settled stay settled here too.
  RecordDates::settleReached(restored->periodsReached);
  restored->periodsReached = std::max(restored->periodsReached, periodsReached);
  Instance() = *restored;
  Save();
  return true;
}

void GameUser::CheckCompatible() {
  repair(*this);
  if (version == InitScript::version) return;

  if (levelProcress > avaterRankIndex) isShowAvaterandRank = true;
  endOldExperiments(*this);
  reschedulePiggyBank(*this);
  if (nextButterId != 0 || forestNextButterId != 0 || gardenNextButterId != 0) firstGuideToButterUI = false;
  version = InitScript::version;
  haveData = false;  // The saved board may be of a level that has changed since.
  Save();
}
