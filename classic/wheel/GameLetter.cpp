/*
 * Moves a letter between pool and ring, and keeps its size, colours and line in step with the
 * state that its animator is told.
 */
#include "classic/wheel/GameLetter.h"

#include <cmath>

#include "shell/UIControl.h"

void GameLetter::Init(std::string letter, Color color, Color normal, Color selected, float lineThickness,
                      int place) {
  TipLetter->text = std::move(letter);
  Bg->color = barBG->color = color;
  linLength = lineThickness;
  index = place;
  setColor(normal, selected);
  // Idle restores the colour and empties the line, so setColor and linLength must come first.
  UpdateState(State::Idle);
}

void GameLetter::join(Node& ring, float letterScale) {
  node().setParent(ring, Keep::Local);
  node().setScale(1);
  setActive(true);
  setLetterScale(letterScale);
}

void GameLetter::returnToPool() {
  // A shuffle's flight may still be running, and would carry the letter off after it is pooled.
  tween::kill(node());
  setActive(false);
  node().setParent(*ui().letterPool, Keep::Local);
  node().anchoredPosition = Vec2{0};
}

void GameLetter::setLetterScale(float scale) {
  constexpr float scalePerUnit = 0.0016f;
  TipLetter->node().scale = {scale, scale, 1};
  node().sizeDelta = Vec2{scale / scalePerUnit};
}

void GameLetter::setColor(Color normal, Color selected) {
  normalColor = normal;
  selectColor = selected;
}

void GameLetter::UpdateState(State state) {
  // Idle takes effect at once, without waiting for a clip event.
  if (state == State::Idle) animationEventClose();
  // The order is that of State, whose value is the index.
  constexpr const char* triggers[] = {"idle", "open", "close"};
  animator->setTrigger(triggers[static_cast<int>(state)]);
}

void GameLetter::pointLineAt(Vec3 target) {
  const Vec2 way{node().toLocal(target)};
  Line->rotation.z = engine::angleOf(way);
  Line->sizeDelta = {std::trunc(glm::length(way)), linLength};
}

void GameLetter::collapseLine() { Line->sizeDelta = {0, linLength}; }

void GameLetter::animationEventOpen() { TipLetter->color = selectColor; }

void GameLetter::animationEventClose() {
  collapseLine();
  restoreColor();
}
