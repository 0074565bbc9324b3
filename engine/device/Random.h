#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace engine {

/// The one source of chance. A seed gives the same draws on every machine and standard library.
class Random {
 public:
  /// Without a seed, every run differs.
  explicit Random(std::optional<std::uint64_t> seed = {});

  std::uint64_t bits();

  /// From `lo` up to but not including `hiExclusive`; `lo` when there is no such number.
  int range(int lo, int hiExclusive);
  /// Between the two, given in either order.
  float range(float a, float b);
  /// From 0 up to but not including 1.
  float value();
  bool chance(float probability) { return value() < probability; }

  /// One of `items`, which must not be empty.
  template <class Items>
  decltype(auto) pick(Items&& items) {
    return *std::next(std::begin(items), range(0, static_cast<int>(std::size(items))));
  }
  template <class Items>
  void shuffle(Items& items) {
    using std::swap;
    for (int left = static_cast<int>(std::size(items)); left > 1; --left)
      swap(items[left - 1], items[range(0, left)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace engine
