#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

/// Publish and subscribe by event name. Both sides spell out the argument types, and a mismatch is
/// logged as an error: `subscribe<std::string>("paid", *this, ...)`, `broadcast<std::string>("paid", id)`.
class Messenger {
 public:
  /// The subscription ends with its owner.
  template <class... Args>
  void subscribe(std::string_view event, const Tracked& owner,
                 typename std::type_identity<std::function<void(Args...)>>::type listener) {
    add(event, owner, std::move(listener));
  }
  void unsubscribe(std::string_view event, const Tracked& owner);

  /// Listeners may subscribe and unsubscribe while they run. An event nobody listens to is dropped.
  template <class... Args>
  void broadcast(std::string_view event, std::type_identity_t<Args>... args) {
    for (const auto& subscription : subscribersOf(event)) {
      if (!subscription->owner) continue;
      if (auto* listener = std::any_cast<std::function<void(Args...)>>(&subscription->listener))
        (*listener)(args...);
      else reportMismatch(event);
    }
  }

 private:
  struct Subscription {
    Handle<const Tracked> owner;
    std::any listener;
  };
  using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

  void add(std::string_view event, const Tracked& owner, std::any listener);
  Subscriptions subscribersOf(std::string_view event);
  static void reportMismatch(std::string_view event);

  std::map<std::string, Subscriptions, std::less<>> events_;
};

}  // namespace engine
