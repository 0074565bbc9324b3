/*
 * Writes the held value as text: a date through its own `format`, the others through fmt's default
 * form.
 */
#include "services/Properties.h"

#include <fmt/format.h>

std::string PropertyValue::text() const {
  return std::visit(
      []<class T>(const T& value) {
        if constexpr (std::is_same_v<T, engine::DateTime>) return value.format();
        else return fmt::format("{}", value);
      },
      value_);
}
