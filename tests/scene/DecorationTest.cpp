#include <gmock/gmock.h>

#include "foundation/UIDialog.h"
#include "tests/butterfly/EventGame.h"

using engine::Rect;

namespace {

Rect onScreen(const Node& node, Rect own) {
  const Vec2 one = node.toScreen(own.min);
  const Vec2 other = node.toScreen(own.max);
  return {glm::min(one, other), glm::max(one, other)};
}

/// Where the letters of a text lie on the screen; empty when it shows none.
Rect inkOf(const Text& text) {
  std::optional<Rect> ink;
  const std::vector<Rect> boxes = text.characterBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (i >= text.text.size() || text.text[i] != ' ')
      ink = ink ? Rect{glm::min(ink->min, boxes[i].min), glm::max(ink->max, boxes[i].max)} : boxes[i];
  return ink ? onScreen(text.node(), *ink) : Rect{};
}

/// How far the particles of an emitter may reach: born in its rectangle, they drift and have a size.
Rect reachOf(const Particles& particles) {
  const Particles::Options& options = particles.options;
  const float drift = options.speed.max * options.life.max + options.size.max / 2;
  return onScreen(particles.node(), particles.node().rect().grown(Vec2{drift}));
}

/// Whether the two could show at once: below the branch they share, each lies in a part that is shown.
/// The variants of a dialog, only one of which shows at a time, are told apart so.
bool seenTogether(const Node& one, const Node& other) {
  const auto shownUpTo = [](const Node& from, const Node& shared) {
    for (const Node* at = &from; at != &shared; at = at->parent())
      if (!at->activeSelf()) return false;
    return true;
  };
  for (const Node* shared = &one; shared; shared = shared->parent())
    if (other.isWithin(*shared)) return shownUpTo(one, *shared) && shownUpTo(other, *shared);
  return false;
}

struct Drawn {
  /// Each with the screen or dialog it belongs to, or its canvas.
  std::vector<std::pair<const Text*, const Node*>> texts;
  std::vector<const Particles*> decoration;
  std::vector<std::string> overText;
};

/// Walks the nodes back to front, as they are drawn, and notes each piece of decoration drawn over a text.
void walk(const Node& node, const Node* screen, Drawn& drawn) {
  if (node.get<DialogBase>()) screen = &node;
  if (const Text* text = node.get<Text>(); text && !text->text.empty())
    drawn.texts.emplace_back(text, screen);
  if (const Particles* particles = node.get<Particles>(); particles && particles->options.prewarm) {
    const Rect reach = reachOf(*particles);
    for (const auto& [text, itsScreen] : drawn.texts)
      if (itsScreen == screen && seenTogether(text->node(), node) &&
          !inkOf(*text).intersection(reach).empty())
        drawn.overText.push_back(node.path() + " over \"" + text->text + "\"");
  }
  for (const Node* child : node.children()) walk(*child, screen, drawn);
}

TEST(Decoration, NeverLiesOverTextAtAnyShape) {
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, {768, 1024}, {1080, 2400}}) {
    EventGame game{{}, 81, size};
    game.wait(0.5f);
    Drawn drawn;
    for (const Canvas* canvas : world().canvases()) walk(canvas->node(), &canvas->node(), drawn);
    EXPECT_THAT(drawn.overText, testing::IsEmpty()) << size.x << "x" << size.y;
  }
}

}  // namespace
