#pragma once

#include "services/Notifications.h"

/// Shows no notice: it writes what it is asked to do into the analytics journal, as the service
/// "notifications".
class LocalNotifications final : public Notifications {
 public:
  bool initialize() override;
  void registerChannel(const Channel& channel) override;
  void schedule(const Notice& notice) override;
  void cancelAllScheduled() override;
  std::optional<int> openedFrom() const override { return std::nullopt; }
};
