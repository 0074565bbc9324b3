#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Handle.h"

/// Asks the player what ads may do with their data, and remembers the answer. Its fault switches are
/// "consent.update", "consent.form" and "consent.permission", whose failure forbids all ad requests.
class Consent {
 public:
  enum class PrivacyOptions { Unknown, NotRequired, Required };
  struct Error {
    int code = 0;
    std::string message;
  };
  struct Parameters {
    bool underAgeOfConsent = false;
    /// Treats the device with this hash as being in the European Economic Area.
    std::optional<std::string> debugDevice = {};
  };
  using Done = std::function<void(const std::optional<Error>&)>;

  virtual ~Consent() = default;

  virtual PrivacyOptions privacyOptions() const = 0;
  virtual void update(const Parameters& parameters, const engine::Tracked& owner, Done done) = 0;
  /// `done` runs when the form has been dismissed, or was not needed.
  virtual void showFormIfRequired(const engine::Tracked& owner, Done done) = 0;
  virtual bool canRequestAds() const = 0;
  /// A "1" or a "0" for each purpose of the advertising industry's list; empty before there is an answer.
  virtual std::string purposeConsents() const = 0;
  virtual void reset() = 0;
};
