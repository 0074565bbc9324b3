#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The int nearest to `value`. Balances and scores stop at the ends of their range rather than wrap.
constexpr int saturated(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr void addSaturating(int& total, std::int64_t amount) { total = saturated(total + amount); }

constexpr int saturatedAbs(int value) { return value < 0 ? saturated(-std::int64_t{value}) : value; }
