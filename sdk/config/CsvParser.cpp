/*
 * Holds the parts of the CSV reader and writer that do not depend on the record type: reading
 * rows, mapping columns, quoting, warnings and opening files. The templates in the header build on
 * them.
 */
#include "sdk/config/CsvParser.h"

#include <iterator>

#include "sdk/SdkLog.h"

namespace CsvParser {
namespace {

constexpr std::string_view quotedChars = ",;";

}  // namespace

std::vector<engine::csv::Row> readRows(std::istream& reader) {
  // Reads through the stream buffer, so reaching the end does not set the fail bit, which would
  // throw on a stream from open().
  return engine::csv::read(std::string{std::istreambuf_iterator<char>{reader}, {}});
}

std::vector<std::string> EnumerateCsvLine(std::string_view line) { return engine::csv::fields(line); }

std::vector<std::pair<std::string, std::size_t>> readHeader(const std::vector<std::string>& fields) {
  std::vector<std::pair<std::string, std::size_t>> columns;
  for (std::size_t position = 0; position < fields.size(); ++position) {
    const std::string name = withoutWhiteSpace(fields[position]);
    if (name.starts_with('#')) continue;
    // A repeated name keeps its last position: "key,value,key" gives value at 1 and key at 2.
    // Skipped comment columns still count towards positions.
    std::erase_if(columns, [&name](const auto& column) { return column.first == name; });
    columns.emplace_back(name, position);
  }
  return columns;
}

std::string withoutWhiteSpace(std::string text) {
  // Inner spaces go too. The unsigned parameter matters, as isspace is undefined for negative
  // values.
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
  // Throws at once if the constructor failed to open the file.
  stream.exceptions(std::ios::failbit | std::ios::badbit);
  return stream;
}

}  // namespace CsvParser
