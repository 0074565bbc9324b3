/*
 * Schedules local reminders that bring the player back to the game. DoInit starts the notification
 * service and registers the channels that the notices name. SendMessage and SendActivityMessage
 * check the player's setting and build their notices through SendNotice, which hands them to the
 * service. Each kind of notice has its own fixed id and channel.
 */
#include "meta/LocalNotificationSender.h"

#include "foundation/Analytics.h"
#include "foundation/DataSetting.h"
#include "services/Notifications.h"

namespace VelmoraGame {
namespace {

// In seconds, the unit in which SendNotice takes its intervals.
constexpr int hour = 3600;

}  // namespace

Routine LocalNotificationSender::DoInit() {
  const bool ready = service<Notifications>().initialize();
  co_await endOfFrame();
  // The result is tested only after the wait, so the routine takes until the end of the frame even
  // when the service is not ready. No channel is registered in that case.
  if (!ready) co_return;
  const auto add = [](const char* id, const char* name, const char* description) {
    service<Notifications>().registerChannel({.id = id, .name = name, .description = description});
  };
  add(COMEBACK_CHANNEL_ID, COMEBACK_CHANNEL_NAME, COMEBACK_CHANNEL_DESCRIPTION);
  add(SHARPENMIND_CHANNEL_ID, SHARPENMIND_CHANNEL_NAME, SHARPENMIND_CHANNEL_DESCRIPTION);
  add(REWARD_CHANNEL_ID, REWARD_CHANNEL_NAME, REWARD_CHANNEL_DESCRIPTION);
  add(BUTTERFLY_CHANNEL_ID, BUTTERFLY_CHANNEL_NAME, BUTTERFLY_CHANNEL_DESCRIPTION);
}

// Records a launch from a notification, then cancels everything scheduled, valid or not. Reminders
// continue only if SendMessage is called again afterwards.
void LocalNotificationSender::ClearInvalidNotifications() {
  GetNotificationIntentLastClick();
  service<Notifications>().cancelAllScheduled();
}

void LocalNotificationSender::GetNotificationIntentLastClick() {
  if (service<Notifications>().openedFrom()) GAEvent::Instance().SendFlow(GAEvent::BACK_FROM_NOTIFICATION);
}

void LocalNotificationSender::SendNotice(std::string channelId, std::string title, std::string body,
                                         engine::DateTime fireTime, int repeatInterval, std::string smallIcon,
                                         int noticeId) {
  // A negative repeat interval is passed on as 0, the value that SendActivityMessage gives for its
  // single notice.
  service<Notifications>().schedule({noticeId, std::move(channelId), std::move(title), std::move(body),
                                     std::move(smallIcon), fireTime, std::max(repeatInterval, 0)});
}

// Takes the delay in seconds from now and turns it into a fixed time for the other overload.
void LocalNotificationSender::SendNotice(std::string channelId, std::string title, std::string body,
                                         int fireTimeInterval, int repeatInterval, std::string smallIcon,
                                         int noticeId) {
  SendNotice(std::move(channelId), std::move(title), std::move(body),
             world().clock.now().addSeconds(fireTimeInterval), repeatInterval, std::move(smallIcon),
             noticeId);
}

void LocalNotificationSender::SendMessage() {
  // Keeps new reminders from being scheduled when the setting is off; it does not cancel those
  // already waiting.
  if (!DataSetting::Instance().GetNotification()) return;
  const auto remind = [this](int id, const char* channel, int interval, const char* title, const char* body) {
    // One interval serves as both the first delay and the repeat. At 8 * 3600 = 28800 seconds, the
    // notice is due eight hours from this call and every eight hours after that, so calling again
    // counts from the new moment.
    SendNotice(channel, title, body, interval, interval, ICON_NAME_SMALL, id);
  };
  remind(COME_BACK_AND_PLAY, COMEBACK_CHANNEL_ID, hour, "Come Back",
         "Your brain is asking for more challenges. Come back and play!");
  remind(SHARPEN_YOUR_MIND, SHARPENMIND_CHANNEL_ID, 8 * hour, "Resharpen Your Mind",
         "Don’t forget to resharpen your mind today!");
  remind(REWARD_READY, REWARD_CHANNEL_ID, 24 * hour, "Reward is Ready",
         "🎁🎁It's time! Dont's miss out on your free coins.💰");
}

void LocalNotificationSender::SendActivityMessage() {
  if (!DataSetting::Instance().GetNotification()) return;
  // To the next Tuesday or Wednesday, by weekday from Sunday on.
  constexpr int daysToEvent[] = {2, 1, 1, 6, 5, 4, 3};
  // The date without the time of day, so the notice is set for a whole number of days from today's
  // date. The table has no 0, so it is never due today: Sunday (0) adds 2 for Tuesday, Tuesday (2)
  // adds 1 for Wednesday, and Wednesday (3) adds 6 for the Tuesday after.
  const engine::DateTime today = world().clock.now().date();
  SendNotice(BUTTERFLY_CHANNEL_ID, "Good News", "This event is going on now!🦋",
             today.addDays(daysToEvent[today.weekday()]), 0, ICON_NAME_SMALL, BUTTERFLY_ACTIVITY);
}

}  // namespace VelmoraGame
