#pragma once

#include <optional>
#include <string>

#include "engine/device/DateTime.h"

/// Notices that the device shows while the game is closed. Its fault switch is "notifications".
class Notifications {
 public:
  /// Of default importance, without badge, lights or vibration.
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
  };
  struct Notice {
    int id = 0;  ///< Replaces a scheduled notice with the same one.
    std::string channelId;
    std::string title;
    std::string body;
    std::string smallIcon;
    engine::DateTime fireTime;
    int repeatSeconds = 0;  ///< 0 shows it once.
  };

  virtual ~Notifications() = default;

  virtual bool initialize() = 0;
  virtual void registerChannel(const Channel& channel) = 0;
  virtual void schedule(const Notice& notice) = 0;
  virtual void cancelAllScheduled() = 0;
  /// The id of the notice whose tap opened the game, if one did.
  virtual std::optional<int> openedFrom() const = 0;
};
