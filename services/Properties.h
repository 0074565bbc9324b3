/*
 * Holds an analytics value in one of six forms, chosen by implicit constructors so that plain
 * literals fit into a `Properties` list.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/device/DateTime.h"

/// One value reported to an analytics service.
class PropertyValue {
 public:
  using Variant = std::variant<bool, std::int64_t, float, double, std::string, engine::DateTime>;

  PropertyValue(bool truth) : value_(truth) {}
  // A bool takes the constructor above, since a non-template wins an equal match.
  PropertyValue(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
  PropertyValue(std::floating_point auto number) : value_(number) {}
  // Without this a literal would become a bool, a conversion preferred to one through a class.
  // `text` must not be null.
  PropertyValue(const char* text) : value_(std::string{text}) {}
  PropertyValue(std::string_view text) : value_(std::string{text}) {}
  PropertyValue(std::string text) : value_(std::move(text)) {}
  PropertyValue(engine::DateTime moment) : value_(moment) {}

  const Variant& variant() const { return value_; }
  std::string text() const;
  // The form counts too: 1 and 1.0 differ, as do 1.5f and 1.5.
  bool operator==(const PropertyValue&) const = default;

 private:
  Variant value_;
};

struct Property {
  std::string key;
  PropertyValue value;
  bool operator==(const Property&) const = default;
};

/// In the order written: `{{"game_id", levelId(3)}, {"hints", 2}}`.
using Properties = std::vector<Property>;
