/*
 * Reads the places of the word's letters from the wheel afresh at each step, so that hand, rings
 * and line stay right wherever the letters lie.
 */
#include "classic/tutorial/GuideHand.h"

#include "classic/wheel/GameLetter.h"
#include "classic/wheel/LetterWheel.h"

std::vector<Vec2> GuideHand::letterPlaces() const {
  std::vector<Vec2> places;
  for (const char wanted : word_)
    for (const GameLetter* letter : wheel_.gameLetters)
      if (letter->TipLetter->text.starts_with(wanted)) places.emplace_back(letter->node().anchoredPosition);
  return places;
}

void GuideHand::moveTo(float progress) {
  const std::vector<Vec2> places = letterPlaces();
  // A letter of the word that the wheel lacks or holds twice changes the count, and then nothing
  // is moved.
  if (places.size() != rings.size()) return;
  const auto reached = static_cast<std::size_t>(progress);
  // On the last letter the hand aims at that same letter, so the index stays in range.
  const Vec2 ahead = places[std::min(reached + 1, places.size() - 1)];
  hand->anchoredPosition = engine::blend(places[reached], ahead, glm::fract(progress));

  trail->points.clear();
  for (std::size_t index = 0; index < places.size(); ++index) {
    rings[index]->anchoredPosition = places[index];
    rings[index]->setActive(index <= reached);
    if (index <= reached) trail->points.push_back(places[index]);
  }
  trail->points.push_back(hand->anchoredPosition);
}
