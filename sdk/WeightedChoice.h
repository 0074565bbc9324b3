#pragma once

#include "foundation/Engine.h"
#include "foundation/Saturating.h"

namespace VelmoraSDK {

/// Draws one of the candidates, each as often as its share of the weights.
template <class T>
class WeightedChoice {
 public:
  void add(T& candidate, int weight) {
    addSaturating(total_, weight);
    runningTotals_.emplace_back(total_, &candidate);
  }
  int total() const { return total_; }

  /// Null when no candidate has any weight.
  T* pick() const {
    const int drawn = world().random.range(0, total_);
    for (const auto& [runningTotal, candidate] : runningTotals_)
      if (runningTotal > drawn) return candidate;
    return nullptr;
  }

 private:
  std::vector<std::pair<int, T*>> runningTotals_;
  int total_ = 0;
};

}  // namespace VelmoraSDK
