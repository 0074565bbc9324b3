#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/device/Csv.h"
#include "engine/device/Strings.h"

/// Records (see `JSON_FIELDS`) to and from CSV text, read by the rules of `engine::csv`. A member may be a
/// string, a number, a truth value or an enumeration with `enumNames`. A field that does not convert throws
/// `std::invalid_argument`.
namespace CsvParser {

std::vector<engine::csv::Row> readRows(std::istream& reader);
/// Doubled quotes stay doubled, and a line that ends in a comma has no empty last field.
std::vector<std::string> EnumerateCsvLine(std::string_view line);
/// The position of each column by its name, in header order and without the comment columns.
std::vector<std::pair<std::string, std::size_t>> readHeader(const std::vector<std::string>& fields);
std::string withoutWhiteSpace(std::string text);
std::string quotedIfNeeded(std::string value);
void warnOfShortLine(std::string_view line, bool ignored);

template <class Member>
std::optional<Member> fromText(const std::string& text) {
  if constexpr (std::is_same_v<Member, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<Member, bool>) {
    const std::string word = engine::toLower(engine::trim(text));
    return word == "true" || word == "false" ? std::optional{word == "true"} : std::nullopt;
  } else if constexpr (std::is_enum_v<Member>) {
    const auto names = enumNames(Member{});
    const auto found = std::ranges::find(names, text);
    return found == names.end() ? std::nullopt : std::optional{static_cast<Member>(found - names.begin())};
  } else if constexpr (std::is_integral_v<Member>) {
    const auto number = engine::parseInt64(text);
    return number && std::in_range<Member>(*number) ? std::optional<Member>{number} : std::nullopt;
  } else {
    return std::optional<Member>{engine::parseDouble(text)};
  }
}

template <class Member>
std::string toText(const Member& member) {
  if constexpr (std::is_same_v<Member, bool>) return member ? "True" : "False";
  else if constexpr (std::is_enum_v<Member>) return std::string{enumNames(member)[std::size_t(member)]};
  else return quotedIfNeeded(fmt::to_string(member));
}

/// False when the record has no member of that name, in whatever case.
template <class T>
bool SetField(T& record, std::string_view column, const std::string& text) {
  bool matched = false;
  record.jsonFields([&]<class Member>(std::string_view name, Member& member) {
    if (matched || engine::toLower(name) != engine::toLower(column)) return;
    const auto value = fromText<Member>(text);
    if (!value) throw std::invalid_argument(fmt::format("The CSV column {} has a wrong value", column));
    member = *value;
    matched = true;
  });
  return matched;
}

/// A header line, then a record to a line. `strict` warns of every missing field.
template <class T>
std::vector<T> LoadObjects(std::istream& reader, bool strict = true) {
  const std::vector<engine::csv::Row> rows = readRows(reader);
  if (rows.empty()) return {};
  const auto header = readHeader(rows.front().fields);
  std::vector<T> records;
  for (const engine::csv::Row& row : std::span{rows}.subspan(1)) {
    T record{};
    bool assigned = false;
    for (const auto& [column, position] : header) {
      if (position < row.fields.size()) assigned |= SetField(record, column, row.fields[position]);
      else if (strict) warnOfShortLine(row.text, false);
    }
    if (assigned) records.push_back(std::move(record));
  }
  return records;
}

/// A member to a line: its name, then its value.
template <class T>
void LoadObject(std::istream& reader, T& record) {
  for (const engine::csv::Row& row : readRows(reader)) {
    if (row.text.starts_with('#')) continue;
    if (row.fields.size() < 2) warnOfShortLine(row.text, true);
    else SetField(record, withoutWhiteSpace(row.fields[0]), row.fields[1]);
  }
}

template <class T>
std::string describeMembers(T record, std::string_view separator, auto describe) {
  std::vector<std::string> texts;
  record.jsonFields([&](std::string_view name, auto& member) { texts.push_back(describe(name, member)); });
  return engine::join(texts, separator);
}

template <class T>
void WriteHeader(std::ostream& writer) {
  writer << describeMembers(T{}, ",", [](auto name, auto&) { return std::string{name}; }) << '\n';
}

template <class T>
void WriteObjectToLine(const T& record, std::ostream& writer) {
  writer << describeMembers(record, ",", [](auto, auto& member) { return toText(member); });
}

template <class T>
void SaveObjects(const std::vector<T>& records, std::ostream& writer) {
  WriteHeader<T>(writer);
  for (const char* separator = ""; const T& record : records)
    WriteObjectToLine(record, writer << std::exchange(separator, "\n"));
}

template <class T>
void SaveObject(const T& record, std::ostream& writer) {
  writer << describeMembers(
      record, "\n", [](auto name, auto& member) { return fmt::format("{},{}", name, toText(member)); });
}

// The same for files. One that cannot be opened or written throws `std::ios::failure`.

std::fstream open(const std::filesystem::path& file, std::ios::openmode mode);

template <class T>
std::vector<T> LoadObjects(const std::filesystem::path& file, bool strict = true) {
  auto reader = open(file, std::ios::in);
  return LoadObjects<T>(reader, strict);
}

template <class T>
void LoadObject(const std::filesystem::path& file, T& record) {
  auto reader = open(file, std::ios::in);
  LoadObject(reader, record);
}

template <class T>
void SaveObjects(const std::vector<T>& records, const std::filesystem::path& file, std::ios::openmode mode) {
  auto writer = open(file, std::ios::out | mode);
  SaveObjects(records, writer);
  writer.flush();
}

template <class T>
void SaveObject(const T& record, const std::filesystem::path& file, std::ios::openmode mode) {
  auto writer = open(file, std::ios::out | mode);
  SaveObject(record, writer);
  writer.flush();
}

template <class T>
void SaveObjectsWithoutHeader(const std::vector<T>& records, const std::filesystem::path& file) {
  auto writer = open(file, std::ios::app);
  for (const T& record : records) WriteObjectToLine(record, writer << '\n');
  writer.flush();
}

}  // namespace CsvParser
