/*
 * An update only ages the particles, drops the expired and adds those that are due; path, size,
 * tint and turn are worked out afresh from seed and age at each draw. Enabling clears the
 * particles and raises flags for the burst and the prewarming, which wait until an update gets
 * past the cover check. Drawing gathers the visible particles into one scratch mesh and fills it
 * once. As no result is kept, a change of the options also alters particles already alive.
 */
#include "engine/ui/Particles.h"

#include <cmath>
#include <random>
#include <span>

#include "engine/core/World.h"
#include "engine/draw/Contour.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Cover.h"

namespace engine {
namespace {

/// Apart from the world's random source, so that effects never change the course of a game.
struct Seeds {
  std::mt19937 next;
};

/// The same sequence of choices each time for one particle.
class Choices {
 public:
  explicit Choices(std::uint32_t seed) : source_(seed) {}

  float within(Particles::Range range) {
    return blend(range.min, range.max, std::generate_canonical<float, 24>(source_));
  }
  Color among(const std::vector<Color>& colors) {
    return colors.empty() ? Color::white() : colors[source_() % colors.size()];
  }

 private:
  std::minstd_rand source_;
};

// Solves motion under gravity with loss of speed in closed form, so any age can be computed
// directly. Without gravity, a speed of 100 and a drag of 2 approach 50 units in all. Tiny drags
// take the plain formula, as the other divides by drag.
Vec2 travelled(Vec2 velocity, Vec2 gravity, float drag, float seconds) {
  constexpr float negligible = 0.01f;
  if (drag < negligible) return (velocity + gravity * seconds / 2.f) * seconds;
  const Vec2 terminal = gravity / drag;
  return terminal * seconds + (velocity - terminal) * (1 - std::exp(-drag * seconds)) / drag;
}

// Callers must have ruled out age >= life, which also keeps life above 0 for the divisions. With a
// life of 1, opacity rises until 0.08 and falls from 0.65.
float opacityAt(float age, float life) {
  const float fadeIn = std::min(0.08f * life, 0.4f);
  const float fadeOut = 0.35f * life;
  return std::min({age / fadeIn, (life - age) / fadeOut, 1.f});
}

}  // namespace

void Particles::play() { streaming_ = burstDue_ = true; }

void Particles::stop() { streaming_ = false; }

// Births wait for the next update, by when the node has been put in its place.
void Particles::onEnable() {
  particles_.clear();
  owed_ = 0;
  prewarmDue_ = true;
  play();
}

void Particles::update() {
  if (options.prewarm && world().state<Cover>().holds(node())) return;
  const float delta = world().time.delta;
  const float longestLife = std::max(options.life.min, options.life.max);
  for (Particle& particle : particles_) particle.age += delta;
  // A particle's own life is not stored, so it stays until the longest possible one; `addTo` skips
  // it once its own is over.
  std::erase_if(particles_, [&](const Particle& particle) { return particle.age >= longestLife; });

  if (std::exchange(burstDue_, false))
    for (int i = 0; i < options.burst; ++i) emit(0);
  const bool prewarming = std::exchange(prewarmDue_, false) && options.prewarm;
  if (!streaming_ || options.rate <= 0) return;
  // Each birth gets the age it would have by now. At a rate of 10 and a delta of 0.25, 2.5 are
  // owed: two are born aged 0.15 and 0.05, and 0.5 carries over.
  owed_ += options.rate * (prewarming ? longestLife : delta);
  while (owed_ >= 1) emit(--owed_ / options.rate);
}

void Particles::emit(float age) {
  const auto seed = static_cast<std::uint32_t>(world().state<Seeds>().next());
  particles_.push_back({seed, age, options.trails ? node().position() : Vec3{0}});
}

void Particles::draw(Painter& painter, const Rect& rect) {
  if (particles_.empty() || (options.sprite && options.sprite.size().x == 0)) return;
  Mesh& mesh = painter.scratchMesh();
  for (const Particle& particle : particles_) addTo(mesh, particle, painter, rect);
  if (mesh.indices.empty()) return;

  const Blend mode = options.additive ? Blend::Add : Blend::Cover;
  const Vec2 texels = options.sprite.size();
  if (options.sprite)
    painter.fill(mesh, options.sprite, options.size.max / std::max(texels.x, texels.y), mode);
  else painter.fill(mesh, mode);
}

// The order of the choices is part of the result: one more or one fewer shifts all that follow it.
void Particles::addTo(Mesh& mesh, const Particle& particle, const Painter& painter, const Rect& rect) const {
  constexpr float swayDegreesPerSecond = 170;
  const float age = particle.age;
  Choices choose(particle.seed);
  const float life = choose.within(options.life);
  if (age >= life) return;

  Vec2 at{choose.within({rect.min.x, rect.max.x}), choose.within({rect.min.y, rect.max.y})};
  const Vec2 heading = polar(choose.within(options.direction));
  at += travelled(heading * choose.within(options.speed), options.gravity, options.drag, age);
  const float phase = choose.within({0, 360});
  // Subtracting the sway at birth makes the wobble start from the birthplace.
  at.x += options.sway * (polar(phase + swayDegreesPerSecond * age).y - polar(phase).y);
  if (options.trails) at += Vec2{node().toLocal(particle.birthplace)};
  const float size = choose.within(options.size) * blend(1.f, options.endScale, age / life);
  // Grown by the whole size, since a turned sprite's corners reach up to 0.71 of it from the
  // centre.
  if (size <= 0 || !painter.shows(Rect{at, at}.grown(Vec2{size}))) return;

  const Color tint = color * choose.among(options.colors) * Color::white(opacityAt(age, life));
  if (!options.sprite) {
    Contour(Rect{at, at}.grown(Vec2{size / 2}), size, painter.pixel()).addSolid(mesh, tint);
    return;
  }
  const float spin = choose.within(options.spin);
  const Vec2 right = polar(spin == 0 ? 0 : phase + spin * age);
  const Vec2 texels = options.sprite.size();
  const Vec2 half = texels / std::max(texels.x, texels.y) * size / 2.f;
  mesh.addQuad({-half, half}, tint);
  // The quad was added around the origin, so its four new corners can be turned first and then
  // moved.
  for (Vertex& corner : std::span(mesh.vertices).last(4))
    corner.position = at + right * corner.position.x + Vec2{-right.y, right.x} * corner.position.y;
}

}  // namespace engine
