#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Mesh;

/// Small sprites born anywhere in the node's rectangle. It begins anew whenever its node becomes active.
class Particles final : public Graphic {
 public:
  struct Range {
    float min = 0;
    float max = 0;
  };
  struct Options {
    Sprite sprite = {};
    std::vector<Color> colors = {Color::white()};  ///< Each particle takes one.
    int burst = 0;                                 ///< Born at once at the beginning.
    float rate = 0;                                ///< Born each second.
    /// Begins as if it had been running for a while: a stream without a beginning only adorns, and so holds
    /// still while a dialog's backdrop covers it (see `Cover`).
    bool prewarm = false;
    Range life{0.6f, 1};
    Range size{30, 50};
    float endScale = 0.3f;
    Range speed{100, 300};
    Range direction{0, 360};  ///< Degrees anticlockwise from the x axis.
    Range spin{-90, 90};      ///< Degrees a second.
    Vec2 gravity{0};
    float drag = 0;       ///< How fast speed is lost, per second.
    float sway = 0;       ///< Of a sideways wobble, in units.
    bool trails = false;  ///< Particles stay behind in the world when the node moves.
    bool additive = false;
  };

  explicit Particles(Options chosen) : options(std::move(chosen)) {}

  Options options;

  /// Bursts again and resumes the stream.
  void play();
  /// Ends the stream; the living particles run out.
  void stop();
  void draw(Painter& painter, const Rect& rect) override;

 protected:
  void onEnable() override;
  void update() override;

 private:
  /// All else about a particle follows from these, and is worked out only when it is drawn.
  struct Particle {
    std::uint32_t seed;
    float age;
    Vec3 birthplace;  ///< Of the node, in the world.
  };

  void emit(float age);
  void addTo(Mesh& mesh, const Particle& particle, const Painter& painter, const Rect& rect) const;

  std::vector<Particle> particles_;
  float owed_ = 0;  ///< The part of a particle that the stream has yet to bear.
  bool streaming_ = true;
  bool burstDue_ = false;
  bool prewarmDue_ = false;
};

}  // namespace engine
