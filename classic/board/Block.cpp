/*
 * Drives one pooled cell through its looks, taps and tweens. Init wipes what the last use left,
 * and UpdateAniState then switches the look. `answer` records separately whether the cell counts
 * as holding its letter, so what it shows and what it holds can differ. A tap goes through
 * btnClickShow, which either starts a hammer strike or opens the dictionary at the words found
 * here.
 */
#include "classic/board/Block.h"

#include <algorithm>

#include "classic/dictionary/UIDictionary.h"
#include "classic/game/UIGame.h"
#include "foundation/GameMusic.h"
#include "shell/UIControl.h"

namespace {

constexpr float frame = engine::Time::nominalDelta;
constexpr float testBigScale = 0.16f;

// The steps of a word that completes itself.
constexpr float rate = 0.6f;
constexpr float tweenTime = 0.4f * rate;
constexpr float textTweenTime = 0.28f * rate;
constexpr float answerScaleTime = 0.28f * rate;
constexpr float textTweenColor = 0.22f * rate;

/// The colour of the same hue and value with a saturation of 0.2.
Color ConvertRgbToHsv(Color color) {
  constexpr float saturation = 0.2f;
  const auto [least, value] = std::minmax({color.r, color.g, color.b});
  // A grey has no hue and would divide by zero below, so it is treated as hue 0, which is red.
  if (least == value) return {value, value * (1 - saturation), value * (1 - saturation)};
  // Blending from the grey of the same value towards the colour keeps hue and value. For (1, 0.5,
  // 0) the share is 0.2 and the result (1, 0.9, 0.8).
  const float share = saturation * value / (value - least);
  return Color{value, value, value}.towards(color.withAlpha(1), share);
}

}  // namespace

void Block::Init(const Setup& setup) {
  type = Type::Plain;
  // Tweens from the cell's last use would go on writing over the colours and the scale set below,
  // so they end first.
  clearTween();
  tween::kill(*Bg);
  tween::kill(*Answer);
  tween::kill(Answer->node());

  Findpos = setup.position;
  cheatAnswer = setup.letter;
  Index = setup.index;
  AllblockCount = setup.cellCount;
  colors_ = setup.colors;
  answer.clear();
  privateDictionary.clear();
  repeatBlock = nullptr;
  btnState = BtnState::CantClick;
  isPupa = false;
  isPromoteTWeen = false;

  Answer->text.clear();
  Answer->node().scale = {testScale, testScale, 1};
  Bg->color = colors_.oriColor.withAlpha(1);
  kuangBg->stroke = {2 * setup.scale, colors_.kuangColor};
  completeMateria->setActive(false);
  dropBadges();
  // Has to follow dropBadges, which would take the coin away again.
  if (setup.special) changeSpecial();
  UpdateAniState(Type::Plain);
}

void Block::UpdateAniState(Type newType, bool animate) {
  lastBkg->setActive(false);
  // A cell that already holds its letter takes no coin and keeps its type.
  if (newType == Type::Coin && holdsLetter()) return;
  type = newType;
  switch (type) {
    case Type::Plain:
      Answer->color = Color::white();
      node().alpha = 1;
      break;
    case Type::Solved:
      setPlayAnimation(animate ? "land" : "Idle");
      showSolved(animate);
      break;
    case Type::Revealed:
      setPlayAnimation(animate ? "land" : "Idle");
      setAnswer();
      showLetter(colors_.textTipsColor);
      dropBadges();
      break;
    case Type::HammerTarget:
      setPlayAnimation("hummer_in");
      btnState = BtnState::HummerClick;
      break;
    case Type::LastWord: setPlayAnimation("lastBlock"); break;
    case Type::Coin:
      setPlayAnimation("Idle");
      // This removes a pupa but also clears the coin, so changeSpecial has to come after it.
      dropBadges();
      changeSpecial();
      Answer->color = colors_.textCompleteColor;
      break;
  }
}

void Block::showSolved(bool animate) {
  setAnswer();
  showLetter(colors_.textCompleteColor);
  dropBadges();
  completeMateria->setActive(true);
  if (!animate) {
    Bg->color = colors_.completeColor;
    return;
  }
  playSound(GameMusic::LETTER_FALL);
  // Starts most of the way there, or a light letter would vanish on the light tile as it lands.
  Bg->color = Bg->color.towards(colors_.completeColor, 0.75f);
  tween::color(*Bg, colors_.completeColor, 0.22f);
}

void Block::showLetter(Color color) {
  Answer->text = cheatAnswer;
  Answer->color = color;
}

void Block::dropBadges() {
  alreadySpecial();
  pupaRect->setActive(false);
}

void Block::InitACtivity(int kind) {
  isPupa = true;
  pupaRect->setActive(true);
  const auto hangAt = [this](float lift) { pupaRect->setOffsets({0, lift}, pupaRect->offsetMax()); };
  hangAt(110);
  // The more cells the board has, the longer its pop-in takes and the longer this waits: 30 frames
  // plus 0.2 s for 30 cells.
  tween::value(*pupaRect, 90, 0, 0.6f, hangAt).delay(frame * static_cast<float>(AllblockCount) + 0.2f);
  if (kind < 0 || kind >= std::ssize(stalks)) return;
  stalk->sprite = stalks[kind];
  pupaBody->sprite = pupaBkgs[kind];
}

// A letter that trickry merely shows passes here too, although holdsLetter is still false for it.
bool Block::isRight() const { return holdsLetter() || Answer->text == cheatAnswer; }

void Block::trickry() { showLetter(colors_.textTipsColor); }

void Block::changeSpecial() {
  specialBlock = true;
  sepcialBg->anchoredPosition = Vec2{0};
  sepcialBg->setActive(true);
}

void Block::alreadySpecial() {
  specialBlock = false;
  sepcialBg->setActive(false);
}

void Block::setDictionaryAnswer(const std::string& word) {
  if (!holds(privateDictionary, word)) privateDictionary.push_back(word);
}

void Block::setRepeatBlockDictionary(const std::string& word) {
  if (repeatBlock) repeatBlock->setDictionaryAnswer(word);
}

// A hammer tap only starts the animation here; the cell's index is reported in
// HummerClickCallback. WordClick, CloseClick and a cell without found words ignore the tap.
void Block::btnClickShow() {
  if (btnState == BtnState::HummerClick) {
    playSound(GameMusic::HINT_ARROW_HIT);
    setPlayAnimation("hummer_out");
  } else if (btnState == BtnState::CantClick && !privateDictionary.empty()) {
    playSound(GameMusic::BTN_CLICK);
    ui().uIGame->btnDictionaryClick();
    ui().uIGame->AddwordClickNum();
    ui().uIDictionary->btnJumpDicIndex(privateDictionary);
  }
}

// `type` stays HammerTarget, but HummerClickCallback goes by `btnState`, so a cell that was taken
// back no longer reports a hit.
void Block::HummerBack() {
  if (type != Type::HammerTarget) return;
  setPlayAnimation("Idle");
  btnState = BtnState::CantClick;
}

void Block::HummerClickCallback() {
  // Of two cells struck in the same frame, only the first was still a target.
  if (btnState == BtnState::HummerClick) ui().uIGame->btnHummerBack(Index);
}

// `path` must not be empty, since its last point becomes the resting place. An earlier shake has
// to end before that, because clearTween still needs the old resting place.
void Block::creColorTweeen(std::vector<Vec3> path) {
  clearTween();
  restingPlace_ = path.back();
  const Color refuseColor = ConvertRgbToHsv(colors_.completeColor);
  shake_ = tween::sequence(*this);
  shake_.append(tween::path(node(), std::move(path), 0.36f).delay(18 * frame))
      .join(tween::color(*Bg, refuseColor, 0.26f))
      .append(tween::color(*Bg, colors_.completeColor, 0.26f));
}

void Block::clearTween() {
  // `restingPlace_` holds good only during a shake. Without this check a cell at rest would jump
  // to where an earlier shake ended.
  if (!shake_.playing()) return;
  shake_.kill();
  node().setPosition(restingPlace_);
  if (type == Type::Solved) Bg->color = colors_.completeColor;
}

void Block::crePromoteColorTween(float delay, bool playTween) {
  // Works once per Init, so a second call for the same cell does not restart the tween.
  if (std::exchange(isPromoteTWeen, true)) return;
  type = Type::Solved;
  if (!playTween) return showSolved(false);

  // The cell counts as held at once, even while the delay still runs. This path does not set the
  // text, so the letter has to be showing already.
  setAnswer();
  alreadySpecial();
  completeMateria->setActive(true);
  tween::color(*Bg, colors_.completeColor, tweenTime)
      .delay(delay)
      .onStart([this] { swellLetter(); })
      .onComplete([this] {
        tween::scale(Answer->node(), Vec3{testScale, testScale, 1}, answerScaleTime);
      });
}

// Counted from the start of the tile's tween, the letter swells and takes on the solved tile's
// colour until 0.168 s, waits until 0.3 s, and has its own solved colour at 0.468 s. The tile is
// done at 0.24 s, which is when the letter begins to shrink back.
void Block::swellLetter() {
  tween::scale(Answer->node(), Vec3{testBigScale, testBigScale, 1}, textTweenTime);
  tween::sequence(*Answer)
      .append(tween::color(*Answer, colors_.completeColor, textTweenTime))
      .wait(textTweenColor)
      .append(tween::color(*Answer, colors_.textCompleteColor, answerScaleTime));
}

void Block::GuideChange(bool animate) {
  constexpr Color dimmed = Color::white(0.7f);
  if (animate) tween::color(*Bg, dimmed, 0.6f);
  else Bg->color = dimmed;
}
