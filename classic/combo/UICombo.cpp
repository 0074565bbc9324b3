/*
 * Decides which landed words earn a banner and shows it. Init resets the limits and the pool of
 * pictures for a level; checkProcress then filters each word by length and count, lets
 * deservesPraise judge it, draws a picture and passes it to starAni. Once setFinishGame has been
 * called, starAni shows nothing until the next Init.
 */
#include "classic/combo/UICombo.h"

#include <algorithm>
#include <numeric>

#include "foundation/GameUser.h"

namespace {

constexpr std::size_t shortestPraisedWord = 4;

// The thresholds while the day's budget lasts. Each drops by a step once it has been used.
constexpr int firstNormalChance = 30;
constexpr int firstBigChance = 40;
constexpr int easingStep = 10;

bool drawAndEase(int& chance, int firstChance) {
  const bool shows = UICombo::returnIsshow(chance);
  // Eases once only: a first threshold of 30 shows in 70 cases of 100, later ones at 20 in 80. The
  // 15 and 25 used without a budget never equal the first values, so they stay.
  if (chance == firstChance) chance -= easingStep;
  return shows;
}

}  // namespace

void UICombo::Init(int specialBlock, const std::vector<std::string>& answerList,
                   const std::string& ExtraWord) {
  const bool hasBudget = user().sepcialCombo > 0;
  normalChance = hasBudget ? firstNormalChance : 15;
  bigChance = hasBudget ? firstBigChance : 25;

  randomIndex.resize(comboSprites.size());
  std::iota(randomIndex.begin(), randomIndex.end(), 0);
  nowUseCombo = 0;
  // With 12 answers and 3 coin cells this is 3. checkProcress stops only above it, so four banners
  // are possible.
  maxCobooNum = std::min((static_cast<int>(answerList.size()) - specialBlock) / 3, 5);

  ExtarCoinAnswer = ExtraWord;
  maxLengStr.clear();
  for (const std::string& answer : answerList)
    if (answer.size() > maxLengStr.size()) maxLengStr = answer;
  isWin = false;
}

void UICombo::checkProcress(const std::string& answer, const std::string& lastOpera, bool isCross) {
  if (answer.size() < shortestPraisedWord || nowUseCombo > maxCobooNum) return;
  if (deservesPraise(answer, lastOpera, isCross)) starAni(returnOneIndex());
}

bool UICombo::deservesPraise(const std::string& answer, const std::string& lastOpera, bool isCross) {
  if (answer == ExtarCoinAnswer || answer == maxLengStr) return true;
  if (!isCross) return false;
  const std::size_t secLeng = maxLengStr.size() - 1;
  // A word shorter than the one before is praised in 95 cases of 100, or in 80 if that one was a
  // letter short of the longest.
  if (answer.size() < lastOpera.size()) return returnIsshow(lastOpera.size() == secLeng ? 20 : 5);
  // If the longest answer has 7 letters, crossing words of 6 or more draw on `bigChance`, and
  // those of 4 or 5 on `normalChance`.
  return answer.size() >= secLeng ? drawAndEase(bigChance, firstBigChance)
                                  : drawAndEase(normalChance, firstNormalChance);
}

bool UICombo::returnIsshow(int chance) { return world().random.range(0, 100) >= chance; }

const UICombo::Praise* UICombo::returnOneIndex() {
  if (randomIndex.empty()) return nullptr;
  const int drawn = world().random.pick(randomIndex);
  // Taking the index out keeps a picture from coming twice in a level.
  std::erase(randomIndex, drawn);
  ++nowUseCombo;
  return &comboSprites[drawn];
}

const UICombo::Praise* UICombo::returnLastName() const {
  return randomIndex.empty() ? nullptr : &comboSprites[randomIndex.back()];
}

void UICombo::starAni(const Praise* praise) {
  if (isWin || !praise) return;
  titleBg->color = praise->color;
  caption->text = praise->word;
  caption->outline.color = praise->color.darker(0.45f);
  user().creasesepcialCombo();
  animator->setTrigger("show");
  isPlaying = true;
}

void UICombo::stopAni() {
  // The exchange sends "close" once per banner, and not at all after aniEnd.
  if (std::exchange(isPlaying, false)) animator->setTrigger("close");
}
