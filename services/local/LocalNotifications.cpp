#include "services/local/LocalNotifications.h"

#include "engine/Engine.h"
#include "services/Faults.h"
#include "services/local/AnalyticsJournal.h"

namespace {

void record(std::string kind, std::string name, Properties properties = {}) {
  engine::service<AnalyticsJournal>().record(
      {"notifications", std::move(kind), std::move(name), std::move(properties)});
}

}  // namespace

// It needs no network, so being offline does not stop it.
bool LocalNotifications::initialize() {
  return faults().offline || faults().modeOf("notifications") == Faults::Mode::Ok;
}

void LocalNotifications::registerChannel(const Channel& channel) {
  record("channel", channel.id, {{"name", channel.name}, {"description", channel.description}});
}

void LocalNotifications::schedule(const Notice& notice) {
  record("schedule", notice.title,
         {{"id", notice.id},
          {"channel", notice.channelId},
          {"body", notice.body},
          {"icon", notice.smallIcon},
          {"fire_time", notice.fireTime},
          {"repeat_seconds", notice.repeatSeconds}});
}

void LocalNotifications::cancelAllScheduled() { record("cancel", "all_scheduled"); }
