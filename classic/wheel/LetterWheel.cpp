/*
 * Lays out, hands back and shuffles the letters of a wheel. layOut first clears the old ones,
 * draws new ones from the pool, places and dresses them, and only then records their homes and
 * gives them to swipe. shuffle leaves gameLetters in its order, so the indices that swipe holds
 * stay good; only homes, index fields and places on the ring change.
 */
#include "classic/wheel/LetterWheel.h"

#include <algorithm>

#include "classic/wheel/GameLetter.h"
#include "foundation/Belizer.h"
#include "shell/UIControl.h"

namespace {

void flyToHomeOf(GameLetter& mover, const GameLetter& other) {
  Node& piece = mover.node();
  // From (0, 2) to (3, 0) the way bends by (0, 0), and the other letter's by (3, 2), so the two
  // pass on different sides.
  const Vec3 corner{mover.Pos.x, other.Pos.y, other.Pos.z};
  tween::kill(piece);
  tween::path(piece, Belizer::GetBeizerList(piece.position(), corner, other.Pos, 20), 0.4f)
      .ease(Ease::InOutQuad);
}

}  // namespace

LetterWheel::Shape LetterWheel::shapeFor(int letterCount) {
  // The rule would leave a wheel of ten letters or more with no reach at all.
  constexpr float smallestReach = 0.04f;
  // Seven letters give 0.16 and nine give 0.04; from there on the floor holds.
  const float reach =
      std::max(0.28f - 0.06f * static_cast<float>(std::max(letterCount - 5, 0)), smallestReach);
  switch (letterCount) {
    case 3: return {0.32f, 46, 270, reach};
    case 4: return {0.31f, 46, 270, reach};
    case 5: return {0.30f, 42, 270, reach};
    case 6: return {0.28f, 40, 270, reach};
    case 7: return {0.26f, 39, 280, reach};
    default: return {0.22f, 46, 270, reach};
  }
}

void LetterWheel::layOut(const std::vector<std::string>& letters, const Shape& shape, const Colors& colors) {
  clear();
  const int count = static_cast<int>(letters.size());
  gameLetters = ui().getLetterPool(count);
  for (int place = 0; place < count; ++place) {
    GameLetter& letter = *gameLetters[place];
    letter.join(node(), shape.letterScale);
    // The division is whole: seven letters stand 51 degrees apart, and the last gap is 54.
    const int wholeDegrees = 90 + place * (360 / count);
    letter.node().anchoredPosition = engine::polar(static_cast<float>(wholeDegrees), shape.radius);
    letter.Init(letters[place], colors.selection, colors.normalText, colors.selectedText, shape.Linelength,
                place);
  }
  rememberHomes();
  swipe.use(gameLetters);
  swipe.rules.maxFingerDis = shape.maxFingerDis;
  hub->color = colors.selection;
  TouchPos->color = colors.selection;
  TouchPos->node().sizeDelta = Vec2{shape.Linelength};
}

void LetterWheel::clear() {
  swipe.use({});
  TouchPos->setActive(false);
  for (GameLetter* letter : std::exchange(gameLetters, {})) letter->returnToPool();
}

void LetterWheel::rememberHomes() {
  for (GameLetter* letter : gameLetters) letter->setPos();
}

void LetterWheel::shuffle() {
  std::vector<GameLetter*> drawn = gameLetters;
  const int pairs = static_cast<int>(drawn.size()) / 2;
  if (pairs == 0) return;
  const int swaps = world().random.range(1, pairs + 1);
  world().random.shuffle(drawn);
  for (int swap = 0; swap < swaps; ++swap) {
    GameLetter& one = *drawn[2 * swap];
    GameLetter& other = *drawn[2 * swap + 1];
    flyToHomeOf(one, other);
    flyToHomeOf(other, one);
    // Both flights read the old homes, so the swap comes after them.
    std::swap(one.Pos, other.Pos);
    std::swap(one.index, other.index);
  }
}
