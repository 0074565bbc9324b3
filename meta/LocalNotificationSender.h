#pragma once

#include "foundation/Singleton.h"

namespace VelmoraGame {

/// The game's link to the device's notifications: its channels, and the reminders that can be sent on them.
class LocalNotificationSender : public Singleton<LocalNotificationSender> {
 public:
  // A channel is named as it is called.
  static constexpr const char* COMEBACK_CHANNEL_ID = "COMEBACK";
  static constexpr const char* COMEBACK_CHANNEL_NAME = COMEBACK_CHANNEL_ID;
  static constexpr const char* COMEBACK_CHANNEL_DESCRIPTION = "Come back!";
  static constexpr const char* SHARPENMIND_CHANNEL_ID = "SHARPENMIND";
  static constexpr const char* SHARPENMIND_CHANNEL_NAME = SHARPENMIND_CHANNEL_ID;
  static constexpr const char* SHARPENMIND_CHANNEL_DESCRIPTION = "sharpen your mind!";
  static constexpr const char* REWARD_CHANNEL_ID = "REWARDREADY";
  static constexpr const char* REWARD_CHANNEL_NAME = REWARD_CHANNEL_ID;
  static constexpr const char* REWARD_CHANNEL_DESCRIPTION = "Reward ready!";
  static constexpr const char* BUTTERFLY_CHANNEL_ID = "BUTTERFLY";
  static constexpr const char* BUTTERFLY_CHANNEL_NAME = BUTTERFLY_CHANNEL_ID;
  static constexpr const char* BUTTERFLY_CHANNEL_DESCRIPTION = "Activity is going on!";
  static constexpr const char* ICON_NAME_SMALL = "notification_icon_small";
  static constexpr int COME_BACK_AND_PLAY = 10003;
  static constexpr int SHARPEN_YOUR_MIND = 10004;
  static constexpr int REWARD_READY = 10005;
  static constexpr int BUTTERFLY_ACTIVITY = 10007;

  void Init() { startRoutine(DoInit()); }
  /// For when the game returns to the foreground.
  void ClearInvalidNotifications();
  void GetNotificationIntentLastClick();

  void SendNotice(std::string channelId, std::string title, std::string body, engine::DateTime fireTime,
                  int repeatInterval, std::string smallIcon, int noticeId);
  /// `fireTimeInterval` seconds from now.
  void SendNotice(std::string channelId, std::string title, std::string body, int fireTimeInterval,
                  int repeatInterval, std::string smallIcon, int noticeId);
  /// Schedules the three repeating reminders, if the player allows notifications.
  void SendMessage();
  /// Likewise, the notice of the next day of the butterfly event.
  void SendActivityMessage();

 private:
  Routine DoInit();
};

}  // namespace VelmoraGame

using VelmoraGame::LocalNotificationSender;
