#pragma once

#include <filesystem>

#include "services/Consent.h"

/// Asks every player, on a sheet, whether ads may be personalised. Either answer permits ad requests, and is
/// kept in a file of the device; the back key puts the question off until the next start.
class LocalConsent final : public Consent {
 public:
  explicit LocalConsent(const std::filesystem::path& deviceFolder) : file_(deviceFolder / "consent.txt") {}

  void remember(bool personalised);

  PrivacyOptions privacyOptions() const override { return status_; }
  void update(const Parameters& parameters, const engine::Tracked& owner, Done done) override;
  void showFormIfRequired(const engine::Tracked& owner, Done done) override;
  bool canRequestAds() const override;
  std::string purposeConsents() const override;
  void reset() override;

 private:
  void ask(const engine::Tracked& owner, Done done);

  std::filesystem::path file_;
  PrivacyOptions status_ = PrivacyOptions::Unknown;
};
