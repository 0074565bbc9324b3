/*
 * Provides four analytics services that write journal entries instead of sending anything. Each
 * class turns its interface's calls into a service, a kind and a name, with the remaining
 * arguments as properties. The product service also holds state: the device id, and the super
 * properties that it adds to its events. The attribution service remembers whether it has been
 * started, which decides the kind of its later events.
 */
#include "services/local/LocalAnalytics.h"

#include <random>

#include "engine/core/World.h"
#include "engine/device/Files.h"
#include "engine/device/Strings.h"
#include "services/Analytics.h"
#include "services/local/AnalyticsJournal.h"

namespace {

using engine::world;

/// Kept beside the store, since deleting the local data does not make this another device. It is not drawn
/// from the world's random source: two devices with the same seed must still differ.
std::string loadDeviceId() {
  const auto file = world().options.dataDir / "device-id";
  // Without a file, or with one that holds only blanks, the id comes out empty and a new one is
  // drawn.
  std::string id = engine::trim(engine::readFile(file).value_or(""));
  if (id.empty()) {
    std::random_device entropy;
    // Two draws, each padded to eight hex digits, always make 16 characters: 0x1f and 0xabc give
    // "0000001f00000abc".
    id = fmt::format("{:08x}{:08x}", entropy(), entropy());
    engine::writeFileAtomically(file, id);
  }
  return id;
}

class LocalProductAnalytics final : public ProductAnalytics {
 public:
  std::string deviceId() const override { return deviceId_; }
  // Derived from the device id alone, so it stays the same between runs as long as the id does,
  // and `logIn` does not change it.
  std::string distinctId() const override { return engine::md5Hex(deviceId_); }
  void calibrateClock(std::string_view) override { writeToJournal(self, "setup", "calibrate_clock"); }
  void logIn(std::string_view accountId) override {
    // The account is only written down here; later events do not carry it.
    writeToJournal(self, "setup", "login", {{"account", accountId}});
  }
  void enableAutoTracking(int eventMask) override {
    writeToJournal(self, "setup", "auto_track", {{"mask", eventMask}});
  }

  void setSuperProperty(const Property& property) override {
    // Dropping the old value first keeps one property per key. A key that is set again moves to
    // the end.
    std::erase_if(superProperties_, [&](const Property& old) { return old.key == property.key; });
    superProperties_.push_back(property);
  }
  void track(std::string_view event, const Properties& properties) override {
    // The event gets a copy of the super properties as they are now; those set later do not reach
    // entries already recorded.
    writeToJournal(self, "event", event, withSuperProperties(properties));
  }
  void trackSpecial(Write how, std::string_view event, const Properties& properties) override {
    // The way of writing becomes part of the kind: `Write::Once` gives "event_once", and for a
    // user property "user_once".
    writeToJournal(self, "event_" + nameOf(how), event, withSuperProperties(properties));
  }
  void writeUserProperty(Write how, const Property& property) override {
    // The property's key serves as the entry's name, so `AnalyticsJournal::named` can find the
    // writes to one property.
    writeToJournal(self, "user_" + nameOf(how), property.key, {{"value", property.value}});
  }

 private:
  static constexpr const char* self = "product";

  static std::string nameOf(Write how) {
    // Whatever is neither once nor add counts as "set".
    return how == Write::Once ? "once" : how == Write::Add ? "add" : "set";
  }
  Properties withSuperProperties(Properties properties) const {
    // The super properties go last. `Entry::operator[]` takes the first match, so it finds an
    // event's own value before a super property of the same key.
    properties.insert(properties.end(), superProperties_.begin(), superProperties_.end());
    return properties;
  }

  // Read or created during construction, so the world's data folder must be known before this
  // service is made.
  std::string deviceId_ = loadDeviceId();
  Properties superProperties_;
};

class LocalDesignAnalytics final : public DesignAnalytics {
 public:
  void progression(int status, std::string_view levelId, std::optional<int> score) override {
    Properties properties{{"status", status}};
    // Without a score the property is left out, which keeps "no score" apart from a score of 0.
    if (score) properties.push_back({"score", *score});
    writeToJournal(self, "progression", levelId, properties);
  }
  void design(std::string_view key, std::optional<float> value) override {
    writeToJournal(self, "event", key, value ? Properties{{"value", *value}} : Properties{});
  }
  void resource(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                std::string_view itemId) override {
    // The kind tells gains from spending; the amount is written just as it was given.
    writeToJournal(self, flow == Flow::Source ? "source" : "sink", currency,
                   {{"amount", amount}, {"item_type", itemType}, {"item_id", itemId}});
  }
  void business(std::string_view currency, int cents, std::string_view itemType, std::string_view itemId,
                std::string_view cartType) override {
    // The item is the entry's name here, while in `resource` the currency is.
    writeToJournal(
        self, "business", itemId,
        {{"currency", currency}, {"cents", cents}, {"item_type", itemType}, {"cart_type", cartType}});
  }
  void setDimension(int number, std::string_view tag) override {
    writeToJournal(self, "dimension", tag, {{"number", number}});
  }

 private:
  static constexpr const char* self = "design";
};

class LocalAppAnalytics final : public AppAnalytics {
 public:
  void logEvent(std::string_view event, const Properties& parameters) override {
    writeToJournal("app", "event", event, parameters);
  }
};

/// What comes before `start` is written down as "unsent".
class LocalAttribution final : public Attribution {
 public:
  void identify(std::string_view customerId, const Properties& additionalData) override {
    Properties all = additionalData;
    // The customer is added to a copy, after the additional data, and the caller's properties stay
    // as they were.
    all.push_back({"customer", customerId});
    writeToJournal(self, "setup", "identify", all);
  }
  void start(std::string_view) override {
    started_ = true;
    writeToJournal(self, "setup", "start");
  }
  void startRevenueConnector() override { writeToJournal(self, "setup", "revenue_connector"); }
  void sendEvent(std::string_view event, const Properties& values) override {
    writeToJournal(self, started_ ? "event" : "unsent", event, values);
  }
  void logAdRevenue(std::string_view network, float revenue, std::string_view currency,
                    const Properties& values) override {
    Properties all{{"network", network}, {"revenue", revenue}, {"currency", currency}};
    all.insert(all.end(), values.begin(), values.end());
    // Going through `sendEvent` means that revenue logged before `start` is marked "unsent" as
    // well.
    sendEvent("ad_revenue", all);
  }

 private:
  static constexpr const char* self = "attribution";

  bool started_ = false;
};

}  // namespace

void provideLocalAnalytics(const std::filesystem::path& folder) {
  // The services look the journal up on each call, so it has to be in the world before the first
  // call that writes.
  world().provide(std::make_shared<AnalyticsJournal>(folder / "analytics.jsonl"));
  world().provide<ProductAnalytics>(std::make_shared<LocalProductAnalytics>());
  world().provide<DesignAnalytics>(std::make_shared<LocalDesignAnalytics>());
  world().provide<AppAnalytics>(std::make_shared<LocalAppAnalytics>());
  world().provide<Attribution>(std::make_shared<LocalAttribution>());
}
