#pragma once

#include <string>

/// How many of something a reward or a product holds: "x240".
inline std::string amountText(int amount) { return "x" + std::to_string(amount); }
