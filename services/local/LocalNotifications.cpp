/*
 * Records requests for notices as journal entries, and lets a fault switch decide whether the
 * setup succeeds.
 */
#include "services/local/LocalNotifications.h"

#include "services/Faults.h"
#include "services/local/AnalyticsJournal.h"

namespace {

constexpr const char* self = "notifications";

}  // namespace

bool LocalNotifications::initialize() {
  // The result is returned at once, so a simulated hang cannot be played out and gives false, just
  // as a failure does.
  return faults().ignoringConnection().modeOf(self) == Faults::Mode::Ok;
}

void LocalNotifications::registerChannel(const Channel& channel) {
  writeToJournal(self, "channel", channel.id, {{"name", channel.name}, {"description", channel.description}});
}

void LocalNotifications::schedule(const Notice& notice) {
  // The title becomes the entry's name, and the other fields its properties.
  writeToJournal(self, "schedule", notice.title,
                 {{"id", notice.id},
                  {"channel", notice.channelId},
                  {"body", notice.body},
                  {"icon", notice.smallIcon},
                  {"fire_time", notice.fireTime},
                  {"repeat_seconds", notice.repeatSeconds}});
}

void LocalNotifications::cancelAllScheduled() { writeToJournal(self, "cancel", "all_scheduled"); }
