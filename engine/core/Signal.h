#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

using Callback = std::function<void()>;

/// Runs a copy of `callback`, if it is set: callbacks often clear or replace themselves while they run.
template <class... Params, class... Args>
void notify(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

/// The listeners of one widget event. They must live as long as the widget does.
template <class... Args>
class Signal {
 public:
  void add(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  void clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }

  void operator()(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
