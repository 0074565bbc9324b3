#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// One line of a comma-separated table, without the tabs of its fields. What cannot be read throws
/// `std::invalid_argument`.
class TableRow {
 public:
  explicit TableRow(std::vector<std::string> fields);

  const std::string& text(int column) const;
  int integer(int column) const;
  /// An empty field counts as 0.
  int count(int column) const;
  float decimal(int column) const;

 private:
  std::vector<std::string> fields_;
};

/// The text of a resource that the game cannot do without. Throws `engine::FatalError` when it is missing.
std::string requiredResource(std::string_view path);

/// Hands each row below the header to `read`, up to the first empty line, split at every comma. A row that
/// `read` cannot use becomes an `engine::FatalError` naming the line.
void readTable(std::string_view path, const std::function<void(const TableRow&)>& read);

/// RRGGBB or RRGGBBAA, with or without "#" or "0x". Throws `std::invalid_argument` for anything else.
engine::Color parseHexColor(std::string_view text);
