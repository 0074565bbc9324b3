/*
 * Holds one blank's pooled letters, sets them on a ring and moves them in, out or about.
 * `SetLettersPos` belongs after the ring is laid out and before `LettertoZero`, since `Bloom`
 * sends the letters to the homes it records. A new flight kills the letter's earlier one, so two
 * never pull at it.
 */
#include "quote/pieces/LetterPlate.h"

#include <algorithm>

#include "classic/wheel/GameLetter.h"
#include "foundation/Belizer.h"
#include "quote/pieces/CycleLayout.h"
#include "shell/UIControl.h"

namespace {

constexpr float foldTime = 0.2f;

struct Sizing {
  int letterCount;
  float lineWidth;
  float letterScale;
};

// Plates of 8, 9 or 10 letters have sizes of their own; the rest take the classic wheel's.
Sizing sizingFor(int letterCount) {
  constexpr Sizing crowded[] = {{8, 35, 0.24f}, {9, 32, 0.22f}, {10, 28, 0.20f}};
  for (const Sizing& sizing : crowded)
    if (sizing.letterCount == letterCount) return sizing;
  const LetterWheel::Shape asOnWheel = LetterWheel::shapeFor(letterCount);
  return {letterCount, asOnWheel.Linelength, asOnWheel.letterScale};
}

void moveLetter(GameLetter& letter, Vec3 target, Ease ease) {
  tween::kill(letter.node());
  tween::move(letter.node(), target, foldTime).ease(ease);
}

}  // namespace

float LetterPlate::CalucatorTextLength(int letterCount) { return sizingFor(letterCount).lineWidth; }

float LetterPlate::CalculatorTextScale(int letterCount) { return sizingFor(letterCount).letterScale; }

float LetterPlate::reachFor(int letterCount) {
  // Falls by 0.035 a letter: 4 or fewer give 0.28, 6 give 0.21, and 11 or more give 0.035.
  return 0.28f - 0.035f * static_cast<float>(std::clamp(letterCount, 4, 11) - 4);
}

void LetterPlate::InitSelf(const std::vector<std::string>& letters, const LetterWheel::Colors& colors) {
  const int count = static_cast<int>(letters.size());
  gameLetters = ui().getLetterPool(count);
  for (int place = 0; GameLetter * letter : gameLetters) {
    letter->join(node(), CalculatorTextScale(count));
    letter->Init(letters[place], colors.selection, colors.normalText, colors.selectedText,
                 CalucatorTextLength(count), place);
    ++place;
  }
  // Last, because the circle is divided by the number of children.
  cycle->SetCycleLayout();
}

void LetterPlate::RecycleLetters() {
  // The list keeps its pointers until `ClearSelf`.
  for (GameLetter* letter : gameLetters) letter->returnToPool();
}

void LetterPlate::SetLettersPos() {
  for (GameLetter* letter : gameLetters) letter->setPos();
}

void LetterPlate::LettertoZero() {
  for (GameLetter* letter : gameLetters) letter->node().setPosition(node().position());
}

void LetterPlate::Bloom(Callback done) {
  for (GameLetter* letter : gameLetters) moveLetter(*letter, letter->Pos, Ease::OutQuad);
  // One timer as long as the moves, so `done` runs once and not for each letter.
  tween::after(node(), foldTime, std::move(done));
}

void LetterPlate::PackUp(Callback done) {
  for (GameLetter* letter : gameLetters) moveLetter(*letter, node().position(), Ease::InQuad);
  tween::after(node(), foldTime, std::move(done));
}

Routine LetterPlate::DoChangeLetterPos(Callback done) {
  std::vector<GameLetter*> movers = gameLetters;
  world().random.shuffle(movers);
  movers.resize(world().random.range(2, letterCount() + 1));
  std::vector<Vec3> places;
  // Noted before any piece leaves, since they set off a frame apart.
  for (const GameLetter* letter : movers) places.push_back(letter->node().position());

  Tween flight;
  for (std::size_t turn = 0; turn < movers.size(); ++turn) {
    co_await endOfFrame();
    Node& piece = movers[turn]->node();
    // Pieces at places 1, 2 and 3 go to 2, 3 and 1.
    const Vec3 target = places[(turn + 1) % places.size()];
    tween::kill(piece);
    flight = tween::path(piece, Belizer::GetBeizerList(places[turn], node().position(), target, 20), 0.4f)
                 .ease(Ease::Linear);
  }
  // The last to leave has the same flight time as the others, so it lands last.
  flight.onComplete(std::move(done));
}
