/*
 * Turns one 64-bit state into numbers: each draw goes through `bits`, which advances that state,
 * so results depend on the order of calls.
 */
#include "engine/device/Random.h"

#include <cmath>
#include <random>

namespace engine {

Random::Random(std::optional<std::uint64_t> seed) : state_(seed.value_or(0)) {
  if (seed) return;
  std::random_device entropy;
  state_ = std::uniform_int_distribution<std::uint64_t>()(entropy);
}

// SplitMix64.
std::uint64_t Random::bits() {
  std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return mixed ^ mixed >> 31;
}

int Random::range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  // The span is taken in 64 bits, as one from -2000000000 to 2000000000 would overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{hiExclusive} - lo);
  return static_cast<int>(lo + static_cast<std::int64_t>(bits() % count));
}

float Random::range(float a, float b) { return std::lerp(a, b, value()); }

// The 24 bits kept fit a float exactly, so no result rounds up to 1.
float Random::value() { return static_cast<float>(bits() >> 40) * 0x1p-24F; }

}  // namespace engine
