/*
 * Keeps the selected letters in order in saveIndex, and their word beside it in touchText_.
 * HoldTouch lets visit add or drop letters and then draws the loose line; EndTouch empties both
 * and returns the word. The two must change together, as comeBackTo cuts the word by the last
 * letter's text.
 */
#include "classic/wheel/WheelSwipe.h"

#include <algorithm>

#include "classic/wheel/GameLetter.h"
#include "foundation/GameMusic.h"

void WheelSwipe::use(std::vector<GameLetter*> letters) {
  gameLetters = std::move(letters);
  saveIndex.clear();
  touchText_.clear();
}

bool WheelSwipe::HoldTouch(Vec2 finger) {
  const std::string before = touchText_;
  visit(finger);
  DarwLine(finger);
  return touchText_ != before;
}

void WheelSwipe::visit(Vec2 finger) {
  for (int index = 0; index < std::ssize(gameLetters); ++index) {
    if (glm::distance(finger, Vec2{letter(index).node().position()}) >= rules.maxFingerDis) continue;
    if (holds(saveIndex, index)) return comeBackTo(index);
    select(index);
  }
}

void WheelSwipe::select(int index) {
  // Until now this line ran to the finger.
  if (!saveIndex.empty()) LineConnect(saveIndex.back(), index);
  saveIndex.push_back(index);
  touchText_ += letter(index).TipLetter->text;
  letter(index).UpdateState(GameLetter::State::Selected);
  // The disc must cover the line that leads to it.
  letter(index).node().bringToFront();
  GameMusic::Instance().playGameSelect(letterNum());
}

void WheelSwipe::comeBackTo(int index) {
  // With W, H and O selected, going back to H leaves one letter after it and drops O; going back
  // to W leaves two and needs backtracksFreely. Staying on O leaves none, and nothing changes.
  const auto lettersAfter = saveIndex.end() - std::ranges::find(saveIndex, index) - 1;
  if (lettersAfter > 1 && !rules.backtracksFreely) return;
  while (saveIndex.back() != index) {
    GameLetter& last = letter(saveIndex.back());
    last.UpdateState(GameLetter::State::Idle);
    touchText_.resize(touchText_.size() - last.TipLetter->text.size());
    saveIndex.pop_back();
  }
}

bool WheelSwipe::trailing() const {
  return !saveIndex.empty() && (rules.trailsWhenFull || saveIndex.size() < gameLetters.size());
}

void WheelSwipe::DarwLine(Vec2 finger) {
  if (!trailing()) return;
  GameLetter& last = letter(saveIndex.back());
  last.pointLineAt({finger, last.node().position().z});
}

void WheelSwipe::LineConnect(int from, int to) { letter(from).pointLineAt(letter(to).node().position()); }

std::string WheelSwipe::EndTouch() {
  // The last line ends at the finger, not at a letter, so it goes at once.
  if (!saveIndex.empty()) letter(saveIndex.back()).collapseLine();
  for (const int index : std::exchange(saveIndex, {})) letter(index).UpdateState(GameLetter::State::Released);
  return std::exchange(touchText_, {});
}
