/*
 * Parses JSON text into a single library document and hands out values that point at nodes within
 * it; in the other direction, it builds text by appending to a string. Each value shares ownership
 * of the whole document, so it may outlive the value it was reached from. The writer keeps no
 * record of nesting: callers must match the brackets and name each member before its value.
 */
#include "engine/device/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine::json {
namespace {

using Document = nlohmann::json;

const Document& documentOf(const std::shared_ptr<const void>& node) {
  return *static_cast<const Document*>(node.get());
}

// `get` runs only on a match, since it throws for a node of another type.
template <class T>
std::optional<T> valueIf(bool matches, const Document& node) {
  return matches ? std::optional{node.get<T>()} : std::nullopt;
}

template <class Number>
void appendNumber(std::string& out, Number value) {
  std::array<char, 32> digits;
  // JSON cannot express NaN or infinity, so either becomes 0.
  const Number finite = std::isfinite(value) ? value : 0;
  out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), finite).ptr);
}

bool isPlain(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }

}  // namespace

std::optional<Value> Value::parse(std::string_view text) {
  auto document = std::make_shared<Document>(Document::parse(text, nullptr, false));
  if (document->is_discarded()) return std::nullopt;
  return Value{std::move(document)};
}

bool Value::isObject() const { return documentOf(node_).is_object(); }

std::optional<Value> Value::member(std::string_view name) const {
  const Document& node = documentOf(node_);
  const auto found = node.find(name);
  if (found == node.end()) return std::nullopt;
  return Value{{node_, &*found}};
}

std::vector<std::pair<std::string, Value>> Value::members() const {
  std::vector<std::pair<std::string, Value>> all;
  // `items()` would also walk an array, with the indices as keys.
  if (!isObject()) return all;
  for (const auto& entry : documentOf(node_).items())
    all.emplace_back(entry.key(), Value{{node_, &entry.value()}});
  return all;
}

std::optional<std::vector<Value>> Value::items() const {
  if (!documentOf(node_).is_array()) return std::nullopt;
  std::vector<Value> all;
  for (const Document& item : documentOf(node_)) all.push_back(Value{{node_, &item}});
  return all;
}

std::optional<bool> Value::truth() const {
  const Document& node = documentOf(node_);
  return valueIf<bool>(node.is_boolean(), node);
}

std::optional<std::int64_t> Value::integer() const {
  const Document& node = documentOf(node_);
  // The parser stores non-negative integers as unsigned, so 9223372036854775808, one above the
  // signed limit, would come out negative.
  const bool tooLarge = node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>());
  return valueIf<std::int64_t>(node.is_number_integer() && !tooLarge, node);
}

std::optional<double> Value::number() const {
  const Document& node = documentOf(node_);
  return valueIf<double>(node.is_number(), node);
}

std::optional<std::string> Value::text() const {
  const Document& node = documentOf(node_);
  return valueIf<std::string>(node.is_string(), node);
}

void Writer::separate() {
  // The last character tells whether a comma is due: after `{"a":` none is, after `{"a":1` one is.
  // A string's own content cannot mislead this, as its closing quote comes last.
  if (!out_.empty() && out_.back() != '{' && out_.back() != '[' && out_.back() != ':') out_ += ',';
}

void Writer::open(char bracket) {
  separate();
  out_ += bracket;
}

void Writer::close(char bracket) { out_ += bracket; }

void Writer::name(std::string_view member) {
  text(member);
  out_ += ':';
}

void Writer::truth(bool value) {
  separate();
  out_ += value ? "true" : "false";
}

void Writer::integer(std::int64_t value) {
  separate();
  appendNumber(out_, value);
}

void Writer::number(float value) {
  separate();
  appendNumber(out_, value);
}

void Writer::number(double value) {
  separate();
  appendNumber(out_, value);
}

void Writer::text(std::string_view value) {
  separate();
  // Anything else needs the library's escaping; `replace` substitutes invalid UTF-8, where the
  // default handler would throw.
  if (std::ranges::all_of(value, isPlain)) out_.append(1, '"').append(value).append(1, '"');
  else out_ += Document(value).dump(-1, ' ', false, Document::error_handler_t::replace);
}

void Writer::null() {
  separate();
  out_ += "null";
}

// At least one name must be left. From "id, items" the first call returns "id" and leaves ",
// items"; the next skips the separators and returns "items".
std::string_view takeName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  return name;
}

}  // namespace engine::json
