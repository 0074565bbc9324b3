/*
 * Tells whether ads may be requested and asks the player whether they may be personalised. An
 * update must succeed in each run before canRequestAds() can be true, as that status lives in
 * memory, whereas the answer lives in a file whose content keeps the form from being shown again.
 */
#include "services/local/ads/LocalConsent.h"

#include "engine/core/World.h"
#include "engine/device/Files.h"
#include "services/Faults.h"
#include "services/Sheets.h"

namespace {

constexpr std::size_t purposeCount = 10;

engine::Callback failing(Consent::Done done) {
  return [done] { done(Consent::Error{2, "The consent service cannot be reached"}); };
}

}  // namespace

void LocalConsent::update(const Parameters&, const engine::Tracked& owner, Done done) {
  const auto updated = [this, done] {
    status_ = PrivacyOptions::Required;
    done({});
  };
  faults().answer("consent.update", owner, updated, failing(done));
}

void LocalConsent::showFormIfRequired(const engine::Tracked& owner, Done done) {
  // Posted, so that done is not run from within this call.
  if (!purposeConsents().empty()) return engine::world().post(owner, [done] { done({}); });
  faults().answer(
      "consent.form", owner, [this, &owner, done] { ask(owner, done); }, failing(done));
}

void LocalConsent::ask(const engine::Tracked& owner, Done done) {
  const Sheets::Question form{.title = "Your privacy",
                              .text =
                                  "Lexmarrow is free thanks to ads. May they be chosen to suit you?\n"
                                  "These are test ads: nothing leaves this device either way.",
                              .choices = {"Allow", "No thanks"},
                              .picture = "art/ads/privacy"};
  engine::service<Sheets>().ask(form, owner, [this, done](const Sheets::Answer& answer) {
    // A sheet closed without a choice writes nothing, so the form is still due, yet the caller is
    // told of no error.
    if (answer.choice) remember(answer.choice == 0);
    done({});
  });
}

void LocalConsent::remember(bool personalised) {
  // Allowing gives "1111111111" and declining "0000000000", so a refusal is not empty either and
  // also ends the asking.
  engine::writeFileAtomically(file_, std::string(purposeCount, personalised ? '1' : '0'));
}

bool LocalConsent::canRequestAds() const {
  return status_ != PrivacyOptions::Unknown &&
         faults().ignoringConnection().modeOf("consent.permission") == Faults::Mode::Ok;
}

std::string LocalConsent::purposeConsents() const { return engine::readFile(file_).value_or(""); }

void LocalConsent::reset() {
  std::error_code ignored;
  // A file that cannot be removed goes on counting as an answer.
  std::filesystem::remove(file_, ignored);
  status_ = PrivacyOptions::Unknown;
}
