#pragma once

#include <gmock/gmock.h>

#include <map>

#include "services/Faults.h"
#include "tests/support/Game.h"
#include "tools/driver/Player.h"

/// How a run differs from the shipped ad set-up.
struct AdSetup {
  std::map<std::string, std::string> config = {};   ///< Replaces remote values by key.
  std::map<std::string, std::string> faults = {};   ///< "fail" or "hang", by switch.
  std::map<std::string, std::string> content = {};  ///< Files of the content server, by path.
  std::map<std::string, std::string> store = {};
  bool offline = false;
  int level = 25;
  bool developer = false;
};

/// A game in which nobody but the test deals with the consent form, ads and the rating prompt.
class AdGame : public Game {
 public:
  explicit AdGame(const AdSetup& setup = {});

  /// Wins the level and goes on. Returns the ad that this brought, which is left open; empty for none.
  std::string winAndGoOn();
  /// The addresses handed to the desktop in this run.
  std::vector<std::string> openedAddresses() const;

  Player player{*this};
};
