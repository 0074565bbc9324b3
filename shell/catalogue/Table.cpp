/*
 * Reads comma-separated tables and the values in their fields. `readTable` loads the text through
 * `requiredResource`, wraps each row in a `TableRow` and passes it to the caller's function. Field
 * readers throw `std::invalid_argument` without knowing the line; `readTable` catches that and
 * adds the path and line.
 */
#include "shell/catalogue/Table.h"

#include <charconv>
#include <span>
#include <stdexcept>

#include "engine/device/Csv.h"
#include "engine/device/Failure.h"
#include "engine/device/Strings.h"
#include "shell/UIControl.h"

namespace {

template <class Number>
Number required(std::optional<Number> number, const std::string& field) {
  if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a number", field));
  return *number;
}

}  // namespace

TableRow::TableRow(std::vector<std::string> fields) : fields_(std::move(fields)) {
  for (std::string& field : fields_) std::erase(field, '\t');
}

const std::string& TableRow::text(int column) const {
  // Columns count from 0 in the code and from 1 in the message.
  if (column >= std::ssize(fields_)) throw std::invalid_argument(fmt::format("no column {}", column + 1));
  return fields_[column];
}

int TableRow::integer(int column) const { return required(engine::parseInt(text(column)), text(column)); }

int TableRow::count(int column) const {
  // A field of blanks counts as empty; any other text must be a number.
  const int value = engine::trim(text(column)).empty() ? 0 : integer(column);
  if (value < 0) throw std::invalid_argument(fmt::format("the count {} is negative", value));
  return value;
}

float TableRow::decimal(int column) const { return required(engine::parseFloat(text(column)), text(column)); }

std::string requiredResource(std::string_view path) {
  const auto text = world().resources.exists(path) ? world().resources.text(path) : std::nullopt;
  if (!text) throw engine::FatalError(fmt::format("{} is missing from the game's files", path));
  return *text;
}

void readTable(std::string_view path, const std::function<void(const TableRow&)>& read) {
  const std::vector<engine::csv::Row> rows = engine::csv::read(requiredResource(path), engine::csv::table);
  // The header alone is not enough: at least one row has to follow it.
  if (rows.size() < 2) throw engine::FatalError(fmt::format("{}, line 2: the table has no rows", path));
  for (const engine::csv::Row& row : std::span{rows}.subspan(1)) {
    try {
      read(TableRow{row.fields});
    } catch (const std::invalid_argument& fault) {
      throw engine::FatalError(fmt::format("{}, line {}: {}", path, row.line, fault.what()));
    }
  }
}

Color parseHexColor(std::string_view text) {
  const std::string digits = engine::replaceAll(engine::replaceAll(text, "0x", ""), "#", "");
  const char* const end = digits.data() + digits.size();
  std::uint32_t value = 0;
  // `from_chars` stops at the first character that is no hex digit, so "12G456" fails the test
  // against `end`. Eight digits just fit into the 32 bits.
  if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end)
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
  if (digits.size() == 6) return Color::hex(value);
  // The lowest byte is the opacity: "FF800080" gives the colour FF8000 and 128 / 255, about 0.5.
  return Color::hex(value >> 8, static_cast<float>(value & 0xFFU) / 255);
}
