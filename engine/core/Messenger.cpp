/*
 * Keeps subscriptions by event name and gives each broadcast its own list of them, sharing the
 * entries.
 */
#include "engine/core/Messenger.h"

#include "engine/device/Log.h"

namespace engine {

void Messenger::add(std::string_view event, const Tracked& owner, std::any listener) {
  events_[std::string{event}].push_back(
      std::make_shared<Subscription>(Subscription{&owner, std::move(listener)}));
}

void Messenger::unsubscribe(std::string_view event, const Tracked& owner) {
  // Clearing the shared entry also silences it for a broadcast already under way.
  for (const auto& subscription : subscribersOf(event))
    if (subscription->owner.get() == &owner) subscription->owner = {};
}

Messenger::Subscriptions Messenger::subscribersOf(std::string_view event) {
  const auto found = events_.find(event);
  if (found == events_.end()) return {};
  // Entries whose owner is gone or cleared are swept here, at the event's next lookup.
  std::erase_if(found->second, [](const auto& subscription) { return !subscription->owner; });
  return found->second;
}

void Messenger::reportMismatch(std::string_view event) {
  log::error("A listener of \"{}\" takes other arguments than were broadcast", event);
}

}  // namespace engine
