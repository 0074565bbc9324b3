/*
 * Cuts text into rows at line breaks and rows into fields at commas, as the given `Rules` say.
 */
#include "engine/device/Csv.h"

#include <optional>

namespace engine::csv {
namespace {

/// Where the quoted field at the start of `text` ends.
std::optional<std::size_t> closingQuote(std::string_view text) {
  if (!text.starts_with('"')) return std::nullopt;
  std::optional<std::size_t> closing;
  // Doubled quotes are stepped over as a pair, so the search ends at the first single one: in
  // `"a""b",c` it passes 2 and 3 and stops at 5.
  for (auto at = text.find('"', 1); at != std::string_view::npos; at = text.find('"', at + 2)) {
    if (at > 1) closing = at;
    if (!text.substr(at + 1).starts_with('"')) break;
  }
  return closing;
}

}  // namespace

std::vector<Row> read(std::string_view text, const Rules& rules) {
  std::vector<Row> rows;
  for (int line = 1; !text.empty(); ++line) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    if (end == 0 && rules.endsAtEmptyLine) break;
    rows.push_back({line, std::string{text.substr(0, end)}, fields(text.substr(0, end), rules)});
    // CR LF goes as one break, or each would add an empty row and upset the line numbers. The
    // minimum covers a last line without a break.
    text.remove_prefix(text.substr(end).starts_with("\r\n") ? end + 2 : std::min(end + 1, text.size()));
  }
  return rows;
}

std::vector<std::string> fields(std::string_view line, const Rules& rules) {
  std::vector<std::string> found;
  while (!line.empty()) {
    const auto quote = rules.quotes ? closingQuote(line) : std::nullopt;
    const std::size_t length = quote ? *quote + 1 : std::min(line.find(','), line.size());
    found.emplace_back(quote ? line.substr(1, *quote - 1) : line.substr(0, length));
    line.remove_prefix(length);
    if (!line.starts_with(',')) continue;
    line.remove_prefix(1);
    if (line.empty() && rules.emptyLastField) found.emplace_back();
  }
  return found;
}

}  // namespace engine::csv
