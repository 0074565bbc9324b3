#include "shell/catalogue/Table.h"

#include <charconv>
#include <stdexcept>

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

const std::string& TableRow::text(int column) const {
  if (column >= std::ssize(fields_)) throw std::invalid_argument(fmt::format("no column {}", column + 1));
  return fields_[column];
}

int TableRow::integer(int column) const { return required(engine::parseInt(text(column)), text(column)); }

int TableRow::count(int column) const {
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

void readTable(std::string_view path, float progress, const std::function<void(const TableRow&)>& read) {
  std::string text = requiredResource(path);
  std::erase_if(text, [](char c) { return c == '\t' || c == '\r'; });
  const auto lines = engine::split(text, '\n');
  std::size_t line = 1;
  try {
    for (; line < lines.size(); ++line) {
      ui().mLoadingProgress += progress / static_cast<float>(lines.size());
      if (lines[line].empty()) break;
      read(TableRow{engine::split(lines[line], ',')});
    }
    if (line == 1) throw std::invalid_argument("the table has no rows");
  } catch (const std::invalid_argument& fault) {
    throw engine::FatalError(fmt::format("{}, line {}: {}", path, line + 1, fault.what()));
  }
}

Color parseHexColor(std::string_view text) {
  const std::string digits = engine::replaceAll(engine::replaceAll(text, "0x", ""), "#", "");
  const char* const end = digits.data() + digits.size();
  std::uint32_t value = 0;
  if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end)
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
  if (digits.size() == 6) return Color::hex(value);
  return Color::hex(value >> 8, static_cast<float>(value & 0xFFU) / 255);
}
