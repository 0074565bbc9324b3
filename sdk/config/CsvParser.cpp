#include "sdk/config/CsvParser.h"

#include <iterator>

#include "sdk/SdkLog.h"

namespace CsvParser {
namespace {

constexpr std::string_view quotedChars = ",;";

/// Where the quoted field at the start of `text` ends. An empty pair of quotes is no such field.
std::optional<std::size_t> closingQuote(std::string_view text) {
  if (!text.starts_with('"')) return std::nullopt;
  std::optional<std::size_t> closing;
  for (auto at = text.find('"', 1); at != std::string_view::npos; at = text.find('"', at + 2)) {
    if (at > 1) closing = at;
    if (!text.substr(at + 1).starts_with('"')) break;
  }
  return closing;
}

}  // namespace

std::vector<std::string> readLines(std::istream& reader) {
  const std::string text{std::istreambuf_iterator<char>{reader}, {}};
  auto lines = engine::split(engine::replaceAll(engine::replaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> EnumerateCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  while (!line.empty()) {
    const auto quote = closingQuote(line);
    const std::size_t length = quote ? *quote + 1 : std::min(line.find(','), line.size());
    fields.emplace_back(quote ? line.substr(1, *quote - 1) : line.substr(0, length));
    line.remove_prefix(length);
    if (line.starts_with(',')) line.remove_prefix(1);
  }
  return fields;
}

std::vector<std::pair<std::string, std::size_t>> readHeader(std::string_view line) {
  std::vector<std::pair<std::string, std::size_t>> columns;
  const std::vector<std::string> fields = EnumerateCsvLine(line);
  for (std::size_t position = 0; position < fields.size(); ++position) {
    const std::string name = withoutWhiteSpace(fields[position]);
    if (name.starts_with('#')) continue;
    std::erase_if(columns, [&name](const auto& column) { return column.first == name; });
    columns.emplace_back(name, position);
  }
  return columns;
}

std::string withoutWhiteSpace(std::string text) {
  std::erase_if(text, [](unsigned char character) { return std::isspace(character); });
  return text;
}

std::string quotedIfNeeded(std::string value) {
  return value.find_first_of(quotedChars) == std::string::npos ? value : '"' + value + '"';
}

void warnOfShortLine(std::string_view line, bool ignored) {
  const std::string shown = VelmoraSDK::redacted(line);
  if (ignored) engine::log::warn("CsvUtil: ignoring line '{0}': not enough fields", shown);
  else engine::log::warn("CsvUtil: error parsing line '{0}': not enough fields", shown);
}

std::fstream open(const std::filesystem::path& file, std::ios::openmode mode) {
  std::fstream stream{file, mode};
  stream.exceptions(std::ios::failbit | std::ios::badbit);
  return stream;
}

}  // namespace CsvParser
