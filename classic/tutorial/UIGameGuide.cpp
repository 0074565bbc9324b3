/*
 * Runs the first level as a short script laid over ordinary play. The board's callback fades in
 * the mask, the end of that fade calls guideStep1, and the landing of the first word's last letter
 * calls guideStep2. Swipes run beside it through FindAnswer, acceptWord and WinCheck, so
 * guideStep1 and flyTextCallBack first ask operaAnswer, the words found so far, whether the player
 * has overtaken them. WinCheck ends the script by lifting the mask, storing the progress and
 * playing the victory.
 */
#include "classic/tutorial/UIGameGuide.h"

#include <algorithm>

#include "classic/board/Board.h"
#include "classic/board/FlyText.h"
#include "classic/wheel/WordPreview.h"
#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"
#include "shell/catalogue/GameMap.h"

namespace {

constexpr float frame = engine::Time::nominalDelta;

// The cells of the script.
constexpr int firstWordCells[] = {0, 1, 2};
// The words cross at their H, which is cell 1 of the first and cell 3 of the second, so neither is
// listed here or below.
constexpr int firstWordOnlyCells[] = {0, 2};
constexpr int secondWordOnlyCells[] = {4, 5};
constexpr float maskOpacity = 0.7f;

LetterWheel::Shape wheelShape(int letterCount) {
  // Three letters give 200 units and a scale of 0.32, four give 196 and 0.3136.
  const auto diameter = static_cast<float>(200 - (4 * letterCount - 12));
  return {.letterScale = diameter * 0.0016f, .Linelength = 46, .radius = 260, .maxFingerDis = 0.28f};
}

}  // namespace

bool UIGameGuide::isDue() { return user().needGuide && user().levelProcress == 0; }

void UIGameGuide::open() {
  ui().uITop->topTotop(UITop::tutorialPlace);
  // startRoutine refuses an inactive node, so the screen has to be shown first.
  Show();
  startRoutine(InitNewGame());
}

void UIGameGuide::BeforeShow() {
  PuzzleScreen::BeforeShow();
  btnExtra->setActive(false);
  guideMask->setActive(false);
  hideBubbles();
}

void UIGameGuide::Init(int process) {
  GAEvent::Instance().SendStartNewLevel();
  GAEvent::Instance().SendProgression(GAEvent::levelStart);
  showHeadings(process);
  operaAnswer().clear();
  leaving_ = false;
  layOutLevel();
  GameIn();
  if (process == user().levelProcress) user().haveData = false;
}

void UIGameGuide::layOutLevel() {
  constexpr Color white = Color::white();
  const GameLevel& level = *ui().gameMap->GetGameLevelWithIndex(nowlevel);
  // The cells that wait for their turn lie over the mask, but are to look as if they lay under it: the
  // board's own tiles, as dark as the mask makes what it covers. Solid black tiles would read as holes.
  Block::Colors colors = sectionCellColors();
  colors.oriColor = colors.oriColor.towards(guideMask->color.withAlpha(1), maskOpacity);
  colors.textTipsColor = colors.textCompleteColor = white;
  board->layOut(level, colors, [this] { dimScreen(); });
  wheel->layOut(level.answerString, wheelShape(static_cast<int>(level.answerString.size())),
                {.selection = ui().useLevelColor, .normalText = white, .selectedText = white});
  wheel->swipe.rules.backtracksFreely = true;
  wheel->swipe.rules.trailsWhenFull = false;
}

// Swipes count from the first frame, so a quick player may be ahead of any step of the script.
void UIGameGuide::dimScreen() {
  if (!isGamePlay()) return;
  // Starting from clear keeps the mask from flashing up at its old opacity.
  guideMask->color.a = 0;
  guideMask->setActive(true);
  tween::fade(*guideMask, maskOpacity, 0.4f).onComplete([this] { guideStep1(); });
}

void UIGameGuide::guideStep1() {
  // After a first find acceptWord has already set the bubbles, and this step would undo that.
  if (!isGamePlay() || !operaAnswer().empty()) return;
  for (const int index : firstWordCells) board->cell(index)->GuideChange(true);
  wordBubbles("Swipe");
  GameGuide.node->setActive(true);
}

void UIGameGuide::guideStep2() {
  GameGuide2.node->setActive(true);
  // The mask dims what comes before it, so these cells move into its place and push it up by one;
  // its index is read anew for the second cell.
  for (const int index : firstWordOnlyCells)
    board->cell(index)->node().setSiblingIndex(guideMask->node().siblingIndex());
  for (const int index : secondWordOnlyCells) board->cell(index)->GuideChange(false);
}

void UIGameGuide::wordBubbles(std::string_view opening) {
  for (const auto& [bubble, word] : {std::pair{GameGuide, firstWord}, {GameGuide2, secondWord}})
    bubble.text->text = fmt::format("{} the word <color=#EF5829>{}</color>", opening, word);
}

void UIGameGuide::hideBubbles() {
  GameGuide.node->setActive(false);
  GameGuide2.node->setActive(false);
}

void UIGameGuide::FindAnswer(const std::string& word) {
  user().haveData = true;
  const int answer = board->indexOf(word);
  if (holds(operaAnswer(), word)) {
    playSound(GameMusic::WORD_INVALID);
    preview->TipAni->setTrigger("Repeat");
    return board->shake(answer);
  }
  if (answer >= 0) {
    acceptWord(answer);
  } else {
    preview->TipAni->setTrigger("Wrong");
    // An empty word still takes the plate away, but without a sound.
    if (!word.empty()) playSound(GameMusic::WORD_INVALID);
  }
  WinCheck();
}

void UIGameGuide::acceptWord(int answer) {
  const std::string& word = board->cheatAnswer[answer];
  operaAnswer().push_back(word);
  playSound(GameMusic::WORD_VALID);
  for (Block* cell : board->visibleCells(answer)) cell->setAnswer();

  // After HOW alone the first bubble praises and asks for WHO. When HOW comes second the bubble is
  // turned on too, but WinCheck, later in the same call, hides it once the board is complete.
  const bool outOfTurn = word == secondWord;
  wordBubbles(outOfTurn ? "Great! Now swipe" : "Swipe");
  GameGuide.node->setActive(outOfTurn);
  GameGuide2.node->setActive(false);

  preview->TipAni->setTrigger("Win");
  updateTipLetter();
  creFlyText(answer);
}

void UIGameGuide::creFlyText(int answer) {
  const std::vector<Block*> cells = board->visibleCells(answer);
  const int length = static_cast<int>(cells.size());
  for (int place = 0; place < length; ++place) {
    Block& cell = *cells[place];
    FlyText& letter = ui().flyText.copyInto(*preview->flights);
    letter.prepare(*preview->flights, cell.cheatAnswer, FlyText::startOffset(place, length));
    letter.setActive(true);

    // With areaLength 5, a cell at y 3 gives a climb of 0.04, and the first letter lands after
    // 0.36 seconds; each later place adds two frames.
    const float climb = (static_cast<float>(board->areaLength) - cell.Findpos.y) * 0.02f;
    const float lag = static_cast<float>(place) * frame;
    tween::value(letter, FlyText::baseFontSize, FlyText::baseFontSize * cell.node().scale.x,
                 climb + 0.3f + 2.4f * lag, [&letter](float size) { letter.setFontSize(size); });
    tween::move(letter.node(), cell.node().position(), climb + 0.32f + 2 * lag)
        .ease(Ease::OutSine)
        .onComplete([this, &letter, &cell, answer, last = place == length - 1] {
          tween::kill(*cell.Bg);  // It may still be taking the guide's colour.
          cell.UpdateAniState(Block::Type::Solved, true);
          letter.node().destroy();
          if (last) flyTextCallBack(answer);
        });
  }
}

void UIGameGuide::flyTextCallBack(int answer) {
  // If the second word was found first, or while these letters flew, two words are counted and the
  // step is left out.
  if (isGamePlay() && board->cheatAnswer[answer] == firstWord && operaAnswer().size() == 1) guideStep2();
}

void UIGameGuide::WinCheck() {
  isNew = giftOpen = false;
  if (!board->complete()) return hintAtLastWord();

  ui().uITop->topTotop();
  GAEvent::Instance().SendProgression(GAEvent::levelComplete);
  GAEvent::Instance().SendCompleteNewLevel();
  hideBubbles();
  liftMask();
  GameVictory();

  GameUser& player = user();
  // isNew is read before passLevel and giftOpen after it; both are set before playVictory starts.
  isNew = nowlevel == player.levelProcress;
  player.needGuide = false;
  player.haveData = false;
  player.clearData();
  player.passLevel(nowlevel);
  giftOpen = player.openGift;
  playVictory();
}

void UIGameGuide::liftMask() {
  guideMask->node().setSiblingIndex(0);
  // A quick win can come while the mask still fades in, and that fade would go on against this
  // one.
  tween::kill(*guideMask);
  tween::fade(*guideMask, 0, 0.3f).onComplete([this] { guideMask->setActive(false); });
}

Vec3 UIGameGuide::returnBeePos(Vec2 position) const {
  const Block* const cell = board->cellAt(position);
  return cell ? cell->node().position() : Vec3{0};
}

int UIGameGuide::sortVec2(const Block& one, const Block& other) {
  return static_cast<int>(glm::sign(one.Findpos.y - other.Findpos.y));
}
