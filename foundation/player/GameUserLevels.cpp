/*
 * Turns a finished level into progress and rewards. passLevel runs advance only for a first win,
 * when the level's index equals levelProcress; a replay just recomputes the gift bar. The order
 * inside advance matters, because the later steps read the raised progress and earnBrilliance
 * reads the new giftIndex. Other methods keep the word counters and clear the saved board. The
 * gift table must be sorted by level, as giftReachedAt searches it by bisection.
 */
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "foundation/LevelGift.h"
#include "foundation/Neighbours.h"
#include "foundation/Saturating.h"

namespace {

// The word totals stop here, one below the largest int, so their increment cannot overflow.
constexpr int wordCountLimit = 2147483646;
constexpr int dailyMilestone = 10;
constexpr int firstGiftBarLength = 4;

int giftCount() { return static_cast<int>(levelGifts().size()); }

/// The progress at which box `index` opens; 0 before the first. Past the table, its last span repeats.
int giftLevel(int index) {
  const int last = giftCount() - 1;
  if (index < 0 || last < 0) return 0;
  if (index <= last) return levelGifts()[index].level;
  // With the last two boxes at 80 and 100, index last + 2 gives 100 + 20 * 2 = 140. A table of one
  // box takes its own level as the span, since giftLevel(-1) is 0.
  const std::int64_t lastSpan = giftLevel(last) - giftLevel(last - 1);
  return saturated(giftLevel(last) + lastSpan * (index - last));
}

/// The last box at or before that progress; -1 before the first.
int giftReachedAt(int progress) {
  const auto& gifts = levelGifts();
  // The search finds the first box beyond the progress: for boxes at 4, 10 and 20, progress 10
  // gives position 2, hence box 1.
  return static_cast<int>(std::ranges::upper_bound(gifts, progress, {}, &LevelGift::level) - gifts.begin()) -
         1;
}

/// For a level of so many words on the way to box `nextGift`.
int brillianceFor(int words, int nextGift) {
  const float point = giftCount() > 0 ? levelGifts()[std::clamp(nextGift, 0, giftCount() - 1)].point : 0;
  // A point of 0.5 and 9 words give 4.5 + 3 = 7.5, rounded up to 8; an empty table gives 3.
  return saturated(std::llround(std::ceil(point * static_cast<float>(words) + 3)));
}

// A box pays one kind of reward: coins if it has any, otherwise the first nonzero count in the
// order rocket, bee, hummer, hint.
void grantGift(GameUser& record, const LevelGift& box) {
  if (box.coin != 0) {
    record.addMoney(box.coin);
    neighbours::showGift(0, fmt::format("{}{}", box.coin < 100 ? "x" : "", box.coin), true);
    return;
  }
  struct Booster {
    int count;
    void (GameUser::*grant)(int);
    int icon;
  };
  for (const auto& [count, grant, icon] :
       {Booster{box.rocket, &GameUser::addRockey, 3}, Booster{box.bee, &GameUser::addBee, 4},
        Booster{box.hummer, &GameUser::addHummer, 2}, Booster{box.hint, &GameUser::addTip, 1}}) {
    if (count == 0) continue;
    (record.*grant)(count);
    neighbours::showGift(icon, fmt::format("  x{}", count), false);
    return;
  }
}

// Runs after nowDayLevel is raised but before levelProcress is, so level 0 means the very first
// win while the daily count already includes this one.
void reportFirstWin(GameUser& record) {
  const int level = record.levelProcress;
  const int today = world().clock.now().day;
  TAEvent::SendUserProps(TAEventType::SET, TAEvent::GAME_PROGRESS, level);
  if (record.nowDayLevel == dailyMilestone) GameUser::SendAppsflyerPass10();
  if (level == 0) GameUser::SendAppsflyerL1();
  if (level == 3) GameUser::SendAppsflyerL4();
  if (level == 14) GameUser::SendAppsflyerL15();
  if (level == 30 && today == record.saveGaDay) GameUser::SendAppsflyerD1Master();
  if (level == 50 && today == record.saveGaDay) GameUser::SendAppsflyerD2Master();
  if (level == 50 && today <= record.D0) GameUser::SendAppsflyerD2Master();
  record.addLevelTimes();
}

bool opensQuoteChapter(const GameUser& record) {
  const std::int64_t beyond = std::int64_t{record.levelProcress} - record.quoteUnlockLevel;
  // With the defaults 22 and 16, chapters open at progress 22, 38 and 54. Testing the spacing
  // first keeps a zero out of the modulo.
  return beyond == 0 || (beyond > 0 && record.quotoSpaceLevel > 0 && beyond % record.quotoSpaceLevel == 0);
}

void feedPiggyBank(GameUser& record) {
  if (record.ShowPiggyBank) {
    record.addPiggyMoney();
    record.CheckBankIsFull();
  } else if (record.levelProcress == record.firsgShowPiggyBankIndex) {
    record.ShowPiggyBank = record.IntroducePiggyBank = true;
    // Sets the bank to 50 before this win's coins are added: 150 with the default of 100 a level,
    // capacity permitting.
    record.firstSetPig();
    record.addPiggyMoney();
  }
}

void introduceFeatures(GameUser& record) {
  const int progress = record.levelProcress;
  if (progress == record.firstShowHummerIndex) record.firstShowHummer = true;
  if (progress == record.firstShowRocketIndex) record.firstShowRocket = true;
  if (progress >= record.avaterRankIndex) record.isShowAvaterandRank = true;
  if (progress >= record.rankGuideIndex && record.firstIntoRank) record.isShowRankGuide = true;
  if (progress >= record.fbLoginIndex && record.firstFBLogin && record.isFirstShowFBLoginGUide)
    record.isShouldShowFBLoginGuide = true;
  // The exchange sets the flag while testing it, so the pair is sent once per record, even if
  // progress is already above 80.
  if (progress >= 80 && !std::exchange(record.unLockLv80, true)) {
    sendAttribution("af_lv80");
    FirebaseEvent::Instance().logDirect("fa_lv80");
  }
}

void reachGiftBox(GameUser& record) {
  record.giftIndex = giftReachedAt(record.levelProcress);
  // Only an exact hit opens a box, so the wins between two boxes grant nothing.
  record.openGift = record.giftIndex >= 0 && giftLevel(record.giftIndex) == record.levelProcress;
  if (record.openGift) grantGift(record, levelGifts()[record.giftIndex]);
}

void earnBrilliance(GameUser& record) {
  const int words = neighbours::answerCount();
  record.BrilliancePool = brillianceFor(words == 0 ? 2 : words, record.giftIndex + 1);
  record.addBrilliance(record.BrilliancePool);
}

void advance(GameUser& record) {
  ++record.nowDayLevel;
  reportFirstWin(record);
  addSaturating(record.levelProcress, 1);
  ++record.levelProcessPerMonth;
  if (opensQuoteChapter(record)) neighbours::unlockQuoteChapter();
  feedPiggyBank(record);
  introduceFeatures(record);
  reachGiftBox(record);
  if (const auto place = neighbours::mapPlaceOf(record.levelProcress))
    std::tie(record.levelPage, record.levelPageItemIndex) = *place;
  earnBrilliance(record);
  record.countWinForUpload();
}

Vec2 giftBar(const GameUser& record) {
  const int reached = std::clamp(record.giftIndex, -1, giftCount() - 1);
  const int mark = giftLevel(reached);
  if (record.openGift) return Vec2(reached == 0 ? firstGiftBarLength : mark - giftLevel(reached - 1));
  const int span = giftLevel(reached + 1) - mark;
  const int done = record.levelProcress - mark;
  // Past the last box the bar repeats its span: boxes at 80 and 100 and progress 125 give 25 % 20
  // = 5 of 20. An empty table has a span of 0 and must not reach the modulo.
  const bool pastTable = reached == giftCount() - 1 && span > 0;
  return {pastTable ? done % span : done, span};
}

}  // namespace

std::vector<LevelGift>& levelGifts() { return world().state<std::vector<LevelGift>>(); }

void GameUser::passLevel(int level) {
  openGift = false;
  if (level == levelProcress) advance(*this);
  gift = giftBar(*this);
  Save();
}

void GameUser::addBrilliance(int gain) {
  addSaturating(Brilliance, gain);
  accumPerMonth = saturated(std::int64_t{Brilliance} - BrillianceStandardPerMonth);
  monthlyBestAccum = std::max(monthlyBestAccum, accumPerMonth);
  TAEvent::SendUserProps(TAEventType::SET, TAEvent::user_brilliance, Brilliance);
  TAEvent::SendUserProps(TAEventType::SET, TAEvent::user_brilliance_accum_perMonth, accumPerMonth);
  if (!isInChampionshipSpellOut) return;
  addSaturating(spellScore, gain);
  neighbours::addRaceScore(gain);
}

void GameUser::countWinForUpload() {
  if (++uploadMetaDataLevelProgress < uploadMetaDataInterval) return;
  uploadMetaDataLevelProgress = 0;
  neighbours::uploadProgress();
}

int GameUser::GetBrilliancePoolByLevel(int process) const {
  const bool pastTable = process > giftLevel(giftCount() - 1);
  // The word count is drawn at random, so two calls for the same level can differ.
  return brillianceFor(world().random.range(9, 20), pastTable ? 0 : giftReachedAt(process) + 1);
}

void GameUser::addLevelTimes() {
  if (levelProcress == 12) sendToBoth("af_lv12", FirebaseEvent::Game_12, {{"Game_12", "level12"}});
  if (levelProcress == 19) sendToBoth("af_lv20", FirebaseEvent::Game_20, {{"Game_20", "level20"}});
  if (levelProcress == 49) sendToBoth("af_lv50", FirebaseEvent::Game_50, {{"Game_50", "level50"}});
}

// Does not save, and leaves haveData and saveDataIndex as they are.
void GameUser::clearData() {
  special.clear();
  saveAnswer.clear();
  saveTip.clear();
  Extra.clear();
  pupaList.clear();
  pupaPlaced = noPupasYet;
}

void GameUser::addAnswerWord() {
  if (answerWord >= wordCountLimit) return;
  ++answerWordPerMonth;
  TAEvent::SendUserProps(TAEventType::SET, TAEvent::user_answers, ++answerWord);
}

void GameUser::addBoundWord() {
  if (boundWord >= wordCountLimit) return;
  ++boundWordPerMonth;
  TAEvent::SendUserProps(TAEventType::SET, TAEvent::user_boundWord, ++boundWord);
  Save();
}

void GameUser::addExtraWord() {
  // Equality fires the event on the tenth word alone, not on those after it.
  if (++EvDCollectExtraWord == dailyMilestone) SendAppsflyerEvDyExtraWord();
  Save();
}

void GameUser::addWrongWord() {
  if (++SpellWrongWord == dailyMilestone) SendAppsflyerSpellWrong10();
  Save();
}
