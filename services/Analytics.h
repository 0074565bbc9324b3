#pragma once

// The four analytics services. None of them ever fails towards its caller.

#include <optional>
#include <string>
#include <string_view>

#include "services/Properties.h"

/// Events and user properties, for the study of the product. The game goes through `TAEvent`.
class ProductAnalytics {
 public:
  enum class Write { Once, Add, Set };

  virtual ~ProductAnalytics() = default;

  virtual std::string deviceId() const = 0;
  virtual std::string distinctId() const = 0;
  virtual void calibrateClock(std::string_view timeServer) = 0;
  virtual void logIn(std::string_view accountId) = 0;
  virtual void enableAutoTracking(int eventMask) = 0;
  /// Goes with every later event.
  virtual void setSuperProperty(const Property& property) = 0;
  virtual void track(std::string_view event, const Properties& properties) = 0;
  /// An event that counts once per device, that updates its earlier self, or that overwrites it.
  virtual void trackSpecial(Write how, std::string_view event, const Properties& properties) = 0;
  virtual void writeUserProperty(Write how, const Property& property) = 0;
};

/// Progression, design, resource and business events. The game goes through `GAEvent`.
class DesignAnalytics {
 public:
  enum class Flow { Source, Sink };

  virtual ~DesignAnalytics() = default;

  virtual void progression(int status, std::string_view levelId, std::optional<int> score) = 0;
  virtual void design(std::string_view key, std::optional<float> value) = 0;
  virtual void resource(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                        std::string_view itemId) = 0;
  virtual void business(std::string_view currency, int cents, std::string_view itemType,
                        std::string_view itemId, std::string_view cartType) = 0;
  virtual void setDimension(int number, std::string_view tag) = 0;
};

/// The backend's own analytics. The game goes through `FirebaseEvent`.
class AppAnalytics {
 public:
  virtual ~AppAnalytics() = default;

  virtual void logEvent(std::string_view event, const Properties& parameters) = 0;
};

/// Tells which campaign brought a player. It sends nothing until it is started, which needs consent.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void identify(std::string_view customerId, const Properties& additionalData) = 0;
  virtual void start(std::string_view developerKey) = 0;
  virtual void startRevenueConnector() = 0;
  virtual void sendEvent(std::string_view event, const Properties& values) = 0;
  virtual void logAdRevenue(std::string_view network, float revenue, std::string_view currency,
                            const Properties& values) = 0;
};
