/*
 * Makes clips, and plays them where no dialog drives them. The clip functions only describe motion
 * as keys of time and value, which callers combine and hand to an animator. repeat and playOnShow
 * put such a clip on an animator in a new child, as its initial state. The particle effects share
 * one emitter function, which also decides how far back they lie.
 */
#include "scene/kit/Motion.h"

namespace kit {
namespace {

// A child holds the animator, so that the node's own, if it has one, is still the one that `get` finds.
Animator::State& automatic(Node& node, Clip clip) {
  auto& animator = node.addChild("motion").add<Animator>();
  animator.unscaled = true;
  return animator.state("Play", std::move(clip)).initial();
}

// What only adorns goes behind every part of its parent that holds a text, so that it may pass behind a text
// but never over it, and in front of what comes before them, such as a backdrop.
Particles& emitter(Node& parent, const Place& place, std::string_view name, Particles::Options options) {
  Node& holder = group(parent, place.orElse(name, Vec2{0}));
  // Only twinkles sets prewarm; the bursts skip this and stay in front of the siblings built so
  // far.
  if (options.prewarm)
    for (const Node* sibling : parent.children())
      if (sibling != &holder && !sibling->getAllBelow<Text>().empty()) {
        // Taking the index of the first sibling with a text moves that one and the later ones
        // forward. Siblings added afterwards end up in front anyway.
        holder.setSiblingIndex(sibling->siblingIndex());
        break;
      }
  return holder.add<Particles>(std::move(options));
}

}  // namespace

Clip fadeIn(Node& node, float duration) { return Clip{}.alpha(node, {{0, 0}, {duration, 1}}); }

Clip fadeOut(Node& node, float duration) { return Clip{}.alpha(node, {{0, 1}, {duration, 0}}); }

Clip popIn(Node& node, float duration) { return Clip{}.scale(node, {{0, 0}, {duration, 1, Ease::OutBack}}); }

Clip popOut(Node& node, float duration) { return Clip{}.scale(node, {{0, 1}, {duration, 0, Ease::InBack}}); }

Clip slideIn(Node& node, Vec2 offset, float duration) {
  // The fade is over after 60 percent of the time, 0.21 of the default 0.35 seconds, so the node
  // is solid while it settles. Offsets are relative to the node's own place.
  return fadeIn(node, duration * 0.6f).slide(node, {{0, offset}, {duration, {0, 0}, Ease::OutCubic}});
}

Clip slideOut(Node& node, Vec2 offset, float duration) {
  return fadeOut(node, duration).slide(node, {{0, {0, 0}}, {duration, offset, Ease::InCubic}});
}

Clip pulse(Node& node, float peak, float duration) {
  return Clip{}.scale(node, {{0, 1}, {duration / 2, peak}, {duration, 1}});
}

Clip bob(Node& node, float height, float duration) {
  return Clip{}.slide(node, {{0, {0, 0}}, {duration / 2, {0, height}}, {duration, {0, 0}}});
}

Clip wiggle(Node& node, float duration) {
  // The rocking takes 0.7 seconds whatever the duration, which only sets the rest: 1.7 seconds by
  // default.
  return Clip{}
      .rotate(node, {{0, 0}, {0.1f, 10}, {0.25f, -10}, {0.4f, 7}, {0.55f, -4}, {0.7f, 0}})
      .lasting(duration);
}

Clip allowInput(Node& node, bool takes) {
  // The event keeps a reference, so the node must outlive the clip.
  return Clip{}.event(0, [&node, takes] { node.takesInput = takes; });
}

void repeat(Node& node, Clip clip) { automatic(node, std::move(clip)).loop(); }

void playOnShow(Node& node, Clip clip) { automatic(node, std::move(clip)); }

Node& halo(Node& parent, const Place& place, Color color) {
  const Place completed = place.orElse("halo", {720, 720});
  Node& holder = group(parent, completed);
  // The colour's own alpha scales both parts: at 0.5 the glow gets 0.275 and the rays 0.3.
  effect(holder, "glow", color.withAlpha(0.55f * color.a), {.size = completed.size * 0.85f});
  Node& rays = effect(holder, "rays", color.withAlpha(0.6f * color.a), {.size = completed.size}).node();
  // A full turn ends where it began, and the even 15 degrees per second hides the seam of the
  // loop.
  repeat(rays, Clip{}.rotate(rays, {{0, 0}, {24, -360, Ease::Linear}}));
  return holder;
}

Particles& twinkles(Node& parent, const Place& place, Color color) {
  return emitter(parent, place, "twinkles",
                 {.sprite = Sprite{"art/fx/sparkle"},
                  .colors = {color, color.lighter(0.6f)},
                  .rate = 6,
                  .prewarm = true,
                  .life = {0.7f, 1.3f},
                  .size = {36, 70},
                  .speed = {5, 25}});
}

Particles& sparkBurst(Node& parent, const Place& place, Color color) {
  return emitter(parent, place, "sparks",
                 {.sprite = Sprite{"art/fx/sparkle"},
                  .colors = {color, palette::white},
                  .burst = 18,
                  .life = {0.4f, 0.8f},
                  .size = {36, 76},
                  .speed = {300, 800},
                  .drag = 4});
}

Particles& confetti(Node& parent, const Place& place) {
  // The pieces fly within 55 degrees of straight up before gravity pulls them back down.
  return emitter(parent, place, "confetti",
                 {.sprite = Sprite{"art/fx/confetti"},
                  .colors = {palette::gold, palette::pink, palette::green, palette::blue, palette::orange,
                             palette::white},
                  .burst = 90,
                  .life = {1.4f, 2.4f},
                  .size = {24, 44},
                  .endScale = 0.8f,
                  .speed = {700, 2200},
                  .direction = {35, 145},
                  .spin = {-500, 500},
                  .gravity = {0, -1500},
                  .drag = 2,
                  .sway = 20});
}

}  // namespace kit
