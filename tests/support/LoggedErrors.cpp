/*
 * Captures the errors logged during each test and compares them with the fragments that the test
 * declared, in both directions. Fragments and capture start afresh with each test.
 */
#include "tests/support/LoggedErrors.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/device/Log.h"
#include "engine/device/Strings.h"

namespace {

std::vector<std::string> expectedFragments;

class ErrorWatch : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    expectedFragments.clear();
    log_.emplace();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& error : log_->errors()) {
      const auto explains = [&](const std::string& fragment) { return engine::contains(error, fragment); };
      if (std::ranges::none_of(expectedFragments, explains))
        ADD_FAILURE() << "An error was logged: " << error;
    }
    for (const std::string& fragment : expectedFragments) {
      const auto fits = [&](const std::string& error) { return engine::contains(error, fragment); };
      if (std::ranges::none_of(log_->errors(), fits))
        ADD_FAILURE() << "No logged error contains: " << fragment;
    }
    log_.reset();
  }

  std::optional<engine::log::Capture> log_;
};

}  // namespace

void expectLoggedError(std::string fragment) { expectedFragments.push_back(std::move(fragment)); }

// GoogleTest calls the end events of its listeners in reverse order, so this appended one can
// still fail a test before the standard printer reports it. The list owns the object.
void failTestsOnLoggedErrors() { testing::UnitTest::GetInstance()->listeners().Append(new ErrorWatch); }
