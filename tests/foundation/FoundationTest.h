#pragma once

#include "app/Options.h"
#include "app/Services.h"
#include "engine/device/Files.h"
#include "foundation/Engine.h"
#include "services/local/AnalyticsJournal.h"
#include "tests/support/WorldTest.h"

/// A bare world with the local services, and no screens.
class FoundationTest : public WorldTest {
 protected:
  FoundationTest() { provideServices(); }

  void restart() {
    WorldTest::restart();
    provideServices();
  }
  std::filesystem::path servicesDir() const { return dataDir / "services"; }
  /// What the analytics services were told under that name in this run.
  static std::vector<AnalyticsJournal::Entry> sent(std::string_view name) {
    return service<AnalyticsJournal>().named(name);
  }

 private:
  void provideServices() {
    app::provideServices(
        {.servicesDir = servicesDir(), .contentUrl = engine::fileUrl(servicesDir() / "content/")});
  }
};
