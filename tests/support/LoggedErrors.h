#pragma once

#include <gtest/gtest.h>

#include <string>

/// Declares that the running test logs at least one error containing `fragment`. The test fails if it does
/// not, just as it fails for any error that it has not declared.
void expectLoggedError(std::string fragment);

/// Makes GoogleTest apply that rule to every test.
void failTestsOnLoggedErrors();
