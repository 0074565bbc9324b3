/*
 * Draws the level background with its gradient and ambient particles, and carries the change
 * between sections. levelPassAni remembers the next particles and starts the animation; aniEnd
 * then hands them to Init, along with the image paths held by UIControl, and starts the next game.
 */
#include "shell/UITheme.h"

#include "classic/game/UIGame.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"
#include "shell/catalogue/GameMap.h"

namespace {

// The index is clamped, so with 5 chapters 7 gives the last and -1 the first; the list must not be
// empty.
const LevelMap& chapterAt(int index) {
  const auto& chapters = ui().gameMap->levelMaps;
  return chapters[std::clamp(index, 0, static_cast<int>(chapters.size()) - 1)];
}

}  // namespace

void UITheme::Init(const std::string& background, const std::string& nextBackground,
                   const std::string& particles) {
  gameBkg->sprite = Sprite{"bg_image/" + background};
  nextBkg->sprite = Sprite{"bg_image/" + nextBackground};
  showParticles(particles);
  const LevelMap& chapter = chapterAt(user().levelPage);
  showGradient(chapter.leftColor, chapter.rightColor);
}

void UITheme::levelPassAni(const std::string& nextParticles) {
  nextParticale = nextParticles;
  SetAnimTrigger("Switch");
  clearParticale();
}

void UITheme::aniEnd() {
  Init(ui().useImagePath, ui().useImageNextPath, nextParticale);
  UIGame& game = *ui().uIGame;
  game.Show();
  game.startRoutine(game.InitNewGame());
}

void UITheme::colorTween() {
  constexpr float blendSeconds = 0.5f;
  if (!ui().uIGame->needBigChapeter || user().levelPage < 1) return;
  const LevelMap& from = chapterAt(user().levelPage - 1);
  const LevelMap& to = chapterAt(user().levelPage);
  // The blend refers to both chapters in place for half a second, so levelMaps must not change
  // while it runs.
  tween::value(*this, 0, 1, blendSeconds, [this, &from, &to](float t) {
    showGradient(engine::blend(from.leftColor, to.leftColor, t),
                 engine::blend(from.rightColor, to.rightColor, t));
  }).ease(Ease::Linear);
  user().SendAppsflyerSwitchBkg();
}

void UITheme::clearParticale() {
  if (ambient) ambient->destroy();
  ambient = nullptr;
}

void UITheme::clearInfo() { gameBkg->sprite = nextBkg->sprite = {}; }

void UITheme::BeforeClose() { clearParticale(); }

void UITheme::showParticles(const std::string& name) {
  // From one level of a section to the next, the same leaves go on falling.
  if (ambient && ambient->name == name) return;
  clearParticale();
  // An empty name means no particles: the old ones are already gone by now.
  if (name.empty()) return;
  ambient = world().templates.copyInto(particleTemplate(name), *particaleTra);
  // The copy takes the plain name so that the next call can recognise it.
  if (ambient) ambient->name = name;
}

void UITheme::showGradient(Color left, Color right) {
  gradientBkg->gradient->from = left;
  gradientBkg->gradient->to = right;
}
