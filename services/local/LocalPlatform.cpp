/*
 * Carries out the game's requests to the desktop: opening addresses, listing packages and running
 * helper methods by name. `openAddress` checks the scheme first, while `composeMail` builds its
 * own address and skips that check. Both end in `launch`, which writes to the journal before it
 * opens anything.
 */
#include "services/local/LocalPlatform.h"

#include "engine/core/World.h"
#include "engine/device/Files.h"
#include "engine/device/Launch.h"
#include "engine/device/Strings.h"
#include "services/Settings.h"
#include "services/local/AnalyticsJournal.h"

namespace {

using engine::world;

/// Addresses that may come from outside. Mail comes only from the game's own settings (see `composeMail`).
constexpr std::array openableSchemes{"http://", "https://", "market://"};

bool launch(const std::string& address) {
  writeToJournal("platform", "address", "open", {{"address", address}});
  // On virtual time the test ends at its first half: nothing is started, and the address counts as
  // opened.
  if (world().options.virtualTime || engine::launchDetached("xdg-open", {address})) return true;
  engine::log::warn("This desktop has no xdg-open to open addresses with");
  return false;
}

}  // namespace

bool LocalPlatform::openAddress(std::string_view address) {
  // An address must begin with one of the schemes exactly as written, so "mailto:" is refused
  // here.
  if (std::ranges::none_of(openableSchemes,
                           [&](const char* scheme) { return address.starts_with(scheme); })) {
    engine::log::warn("Refused to open an address of an unknown kind");
    return false;
  }
  return launch(std::string{address});
}

std::vector<std::string> LocalPlatform::installedPackages() const {
  std::vector<std::string> packages = settings().installedPackages;
  packages.push_back(settings().packageId);
  return packages;
}

void LocalPlatform::callHelper(std::string_view method, const std::vector<std::string>& arguments) {
  if (method == "GotoEmail") {
    // The first argument is the body of the mail; `at` throws if there is none.
    composeMail(arguments.at(0));
  } else if (method == "RestartApp") {
    // Flushed before the exit is requested, so that the restarted game finds the latest data.
    world().store.flush();
    world().requestExit(engine::World::Exit::Restart);
  } else if (method == "moveTaskToBack") {
    writeToJournal("platform", "task", "move_to_back");
  } else if (method != "Init") {
    // "Init" is accepted and does nothing, while an unknown name throws.
    throw std::invalid_argument(fmt::format("The helper has no method {}", method));
  }
}

void LocalPlatform::composeMail(std::string_view body) {
  // Encoding keeps the body in its own field: "a&b" becomes "a%26b". Line breaks become CR LF
  // before that, the form used in mail addresses.
  launch(fmt::format("mailto:{}?subject={}&body={}", engine::percentEncode(settings().supportEmail, "@"),
                     engine::percentEncode("Lexmarrow feedback"),
                     engine::percentEncode(engine::replaceAll(body, "\n", "\r\n"))));
}
