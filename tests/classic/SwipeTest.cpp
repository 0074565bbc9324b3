/*
 * Drives the wheel with presses, moves and releases and checks which letters a swipe holds, what
 * the preview shows and what a finished word does to the record. Helpers read the wheel of the
 * current screen at each call, so expectations follow the letters that are really there. The word
 * tests go on from the swipe to the answers, the extra words and the coins paid at the win. A last
 * test checks the board's scale by plain numbers.
 */
#include <gmock/gmock.h>

#include "classic/dictionary/ExistingDBScript.h"
#include "classic/wheel/GameLetter.h"
#include "classic/wheel/WordPreview.h"
#include "tests/support/Playing.h"
#include "tests/support/PopUps.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int sevenLetterLevel = 17780;

GameLetter& letter(int place) { return *Playing::screen().wheel->gameLetters.at(place); }
Vec2 pixelOf(int place) { return letter(place).node().toScreen(); }
std::string previewed() { return Playing::screen().preview->tipLetterText->text; }

// Builds the expected preview: letters in the order of the given places, not in that of the wheel.
std::string lettersAt(std::initializer_list<int> places) {
  std::string word;
  for (const int place : places) word += letter(place).TipLetter->text;
  return word;
}

/// Four letters of the wheel that are no answer, and that are a real word or not.
std::string fourLetters(bool real) {
  std::string letters;
  for (const GameLetter* each : Playing::screen().wheel->gameLetters) letters += each->TipLetter->text;
  // next_permutation runs through all orders only from the sorted one, and reports the end when it
  // wraps round to it.
  std::ranges::sort(letters);
  do {
    // Longer wheels give the same four letters several times, which costs time but changes
    // nothing. The first match is returned, so on one wheel the same question gets the same word.
    const std::string word = letters.substr(0, 4);
    if (Playing::board().indexOf(word) < 0 && ui().existingDBScript->isWord(word) == real) return word;
  } while (std::ranges::next_permutation(letters).found);
  throw std::runtime_error("the wheel has no such word");
}

TEST(Swipe, TheLineReachesThePointerInTheSameFrame) {
  Playing game{30};
  game.press(pixelOf(0));
  // A point near the middle of the wheel, away from the other letters: the preview must go on
  // showing just the first.
  const Vec2 pointer = game.screen().wheel->node().toScreen({40, -25});
  game.moveTo(pointer);
  const Node& line = *letter(0).Line;
  // The point at the line's full length and zero height is its far end; it may miss the pointer by
  // less than two pixels.
  EXPECT_LT(glm::distance(line.toScreen({line.size().x, 0}), pointer), 2);
  EXPECT_EQ(previewed(), lettersAt({0}));
}

TEST(Swipe, AWordDrawnWithinOneFrameMissesNoLetter) {
  Playing game{sevenLetterLevel};
  ASSERT_THAT(game.screen().wheel->gameLetters, SizeIs(7));
  const std::string word = std::ranges::max(Player::missingWords(), {}, &std::string::size);
  const std::vector<Vec2> way = Player::wayOf(word);
  game.press(way.front());
  // Pushed straight into the input queue, with no frame between them, so that all the moves and
  // the release are waiting when the next step begins.
  for (const Vec2 point : way) world().input.push({engine::InputEvent::Kind::Move, point});
  world().input.push({engine::InputEvent::Kind::Up, way.back()});
  game.step(2);
  EXPECT_THAT(user().saveAnswer, ElementsAre(word));
}

TEST(Swipe, AJumpAcrossALetterPicksItUp) {
  Playing game{sevenLetterLevel};
  game.press(pixelOf(0));
  // A factor of 1.6 goes past the second letter: with letters at 0 and 100 the pointer lands at
  // 160. No event falls on the letter itself, so the path between two events has to count.
  game.moveTo(engine::blend(pixelOf(0), pixelOf(1), 1.6f));
  EXPECT_EQ(previewed(), lettersAt({0, 1}));
}

TEST(Swipe, OnlyTheLetterBeforeTheLastTakesOneBack) {
  Playing game{30};
  game.press(pixelOf(0));
  // The last move returns to the first letter, which is held but is not the one before the last,
  // so nothing changes. The move to place 1 after it does take the last letter back.
  for (const int place : {1, 2, 0}) game.moveTo(pixelOf(place));
  EXPECT_EQ(previewed(), lettersAt({0, 1, 2}));
  game.moveTo(pixelOf(1));
  EXPECT_EQ(previewed(), lettersAt({0, 1}));
  // A letter that is let go must not leave its line behind.
  EXPECT_EQ(letter(2).Line->size().x, 0);
}

TEST(Swipe, LettersHeldWhenAPopUpTakesTheScreenAreLetGoUnchecked) {
  for (const PopUp& popUp : unaskedPopUps) {
    for (const int level : {0, 30}) {
      SCOPED_TRACE(fmt::format("{} on level {}", popUp.what, level));
      Game game{{.level = level}};
      Player player{game};
      player.enterLevel();
      const std::string word = Player::missingWords().front();
      const std::vector<Vec2> way = Player::wayOf(word);
      game.press(way[0]);
      // Holds a complete, correct word without releasing it. Were the release under the pop-up
      // checked, the word would appear among the answers; a wrong one would sound word_invalid.
      for (const Vec2 point : way) game.moveTo(point);
      popUp.open(*Player::screen());
      game.waitFor(popUp.button);
      // Back onto the letter before the last, which would take the last one back if the swipe still counted.
      const std::string held = Player::screen()->preview->tipLetterText->text;
      game.moveTo(way[way.size() - 2]);
      EXPECT_EQ(Player::screen()->preview->tipLetterText->text, held) << "a move under it";
      game.release();
      game.tap(popUp.button);
      game.waitUntilGone(popUp.dialog);

      EXPECT_EQ(Player::screen()->preview->tipLetterText->text, "");
      EXPECT_EQ(game.timesPlayed("word_invalid"), 0);
      EXPECT_FALSE(holds(user().saveAnswer, word));
      // The same word must count when swiped afresh, which shows that nothing of the broken-off
      // swipe is left on the wheel.
      player.swipe(word);
      EXPECT_TRUE(holds(user().saveAnswer, word));
    }
  }
}

TEST(Swipe, LettersHeldWhenSomethingSlidesOverThemAreLetGoUnchecked) {
  // A panel that is already there and only moves changes nothing that the scene holds.
  Playing game{30};
  Node& canvas = world().canvases().back()->node();
  Node& panel = canvas.addChild("sliding panel");
  panel.stretch();
  // Makes the empty panel take the pointer; without it the panel would not cover the wheel for
  // input.
  panel.add<engine::HitArea>();
  // The panel is as wide as the canvas, so a shift of two widths puts it wholly outside.
  const float offScreen = 2 * canvas.sizeDelta.x;
  panel.anchoredPosition.x = offScreen;
  const std::string word = Player::missingWords().front();
  const std::vector<Vec2> way = Player::wayOf(word);
  game.press(way[0]);
  for (const Vec2 point : way) game.moveTo(point);
  panel.anchoredPosition.x = 0;
  // One frame with the panel in place and the finger still: the letters have to be let go without
  // any pointer event.
  game.step();
  game.release();
  EXPECT_FALSE(holds(user().saveAnswer, word));
  EXPECT_EQ(game.timesPlayed("word_invalid"), 0);

  panel.anchoredPosition.x = offScreen;
  game.player.swipe(word);
  EXPECT_TRUE(holds(user().saveAnswer, word)) << "once it has gone";
}

TEST(WordCheck, AFoundWordFillsItsCellsAndARepeatOnlyShakesThem) {
  Playing game{30};
  const std::string word = game.board().cheatAnswer[0];
  game.player.swipe(word);
  game.wait(1.2f);
  const Block& first = *game.board().visibleCells(0).front();
  // Noted before any shake. A second shake that took the shifted position for its resting place
  // would leave the cell beside this point.
  const Vec3 place = first.node().position();
  EXPECT_EQ(first.Answer->text, word.substr(0, 1));

  // The second repeat comes in the middle of the first one's shake.
  for (int repeat = 0; repeat < 2; ++repeat) {
    game.player.swipe(word);
    game.wait(0.25f);
  }
  game.wait(1.5f);
  EXPECT_EQ(game.timesPlayed("word_repeat"), 2);
  EXPECT_THAT(user().saveAnswer, ElementsAre(word));
  EXPECT_LT(glm::distance(first.node().position(), place), 0.001f);
}

// The repeat of the extra word adds nothing, so three swipes leave both counters at one.
TEST(WordCheck, AnExtraWordCountsOnceAndPaysACoinAtTheWin) {
  Playing game{90};
  const std::string extra = fourLetters(true);
  game.player.swipe(extra);
  game.player.swipe(extra);
  game.player.swipe(fourLetters(false));
  EXPECT_EQ(game.textOf("game/extraWords"), "1");
  EXPECT_EQ(user().SpellWrongWord, 1);

  const auto coinCells = std::ranges::count_if(game.board().unrevealedCells(), &Block::specialBlock);
  // Each coin cell still covered pays one coin and the extra word one more: 200 coins with 3 such
  // cells end at 204.
  const int expected = user().GameMoney + static_cast<int>(coinCells) + 1;
  game.player.solve();
  game.player.awaitVictory();
  EXPECT_EQ(user().GameMoney, expected);
  EXPECT_EQ(game.textOf("top/coins"), std::to_string(expected));
}

/// A saved board's extra words are paid at the win as the record lists them: an edited or torn record pays
/// only for the words that the wheel can make, each once.
TEST(WordCheck, ASavedBoardPaysOnlyForTheExtraWordsOfItsWheel) {
  Playing game{90};
  const std::string extra = fourLetters(true);
  game.player.swipe(extra);
  // Repeats one valid word 200,000 times; the loaded list must still hold it once.
  user().Extra.insert(user().Extra.end(), 200'000, extra);
  for (const char* stranger : {"ZEBRA", "QUIZ", "JAZZ", "", "XX", "zebra"})
    user().Extra.emplace_back(stranger);
  // An answer of the board can be made on the wheel too, but is no extra word.
  user().Extra.push_back(game.board().cheatAnswer.front());
  GameUser::Save();
  game.restart();
  game.player.enterLevel();
  EXPECT_THAT(game.screen().Extra, ElementsAre(extra));
  EXPECT_EQ(game.textOf("game/extraWords"), "1");

  const auto coinCells = std::ranges::count_if(game.board().unrevealedCells(), &Block::specialBlock);
  const int expected = user().GameMoney + static_cast<int>(coinCells) + 1;
  game.player.solve();
  game.player.awaitVictory();
  EXPECT_EQ(user().GameMoney, expected);
}

TEST(WordCheck, AReplayKnowsNoExtraWords) {
  Playing game{90};
  // Index 88 is level 89, which this player has already passed, so the board counts as a replay.
  game.screen().Init(88);
  game.wait(1);
  // Chosen after the wait, since the helper reads the letters of the wheel now on screen. Even a
  // real word is then treated as invalid.
  game.player.swipe(fourLetters(true));
  EXPECT_THAT(game.screen().Extra, IsEmpty());
  EXPECT_EQ(game.timesPlayed("word_invalid"), 1);
}

// The last two boards are bound by their tighter side, at 100 units a cell: 1500 / 1000 = 1.5 and
// 1000 / 800 = 1.25. The first two would fit at 3.33 and 2.5 but stop at a largest scale, which is
// higher for the smaller board.
TEST(Layout, BoardsFitTheirAreaUpToALargestScale) {
  constexpr Vec2 area{1500, 1000};
  EXPECT_FLOAT_EQ(Board::scaleToFit(area, 3, 3), 2.6f);
  EXPECT_FLOAT_EQ(Board::scaleToFit(area, 5, 4), 2.2f);
  EXPECT_FLOAT_EQ(Board::scaleToFit(area, 10, 5), 1.5f);
  EXPECT_FLOAT_EQ(Board::scaleToFit(area, 5, 8), 1.25f);
}

}  // namespace
