/*
 * Text helpers that work on bytes and ASCII, whatever the locale, plus conversion between UTF-8
 * and code points. The number parsers share `parseNumber`, which trims first and accepts a text
 * only as a whole. `replaceAll` is a `split` followed by a `join`. Decoding takes one code point
 * at a time through `takeCodePoint`, and both directions use the same two tables, indexed by the
 * number of bytes that follow the first.
 */
#include "engine/device/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
/// The lowest code point that needs 1, 2, 3 and 4 bytes, and the marks of their first bytes.
constexpr std::array<char32_t, 4> lowestOfLength{0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 4> leadMarks{0, 0xC0, 0xE0, 0xF0};

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and not characters, so neither
// direction lets them through.
bool isScalarValue(char32_t point) { return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF); }

/// Takes one code point off the front of `text`, which is not empty.
char32_t takeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const std::size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // A stray trailing byte or a cut-off sequence. Only the first byte has been taken by now, so
  // decoding resumes at the very next one and a valid character there is not lost.
  if (lead < 0xC0 || text.size() < trailing) return replacementCharacter;
  // The bytes E2 82 AC go from 2 to 2 * 64 + 2 = 130, then to 130 * 64 + 44 = 8364, which is
  // U+20AC.
  char32_t point = lead - leadMarks[trailing];
  for (const unsigned char byte : text.substr(0, trailing)) {
    if ((byte & 0xC0) != 0x80) return replacementCharacter;
    point = point << 6 | (byte & 0x3F);
  }
  // Rejects forms longer than needed, as C0 80 for 0. First bytes from F8 up fail here too, as
  // they give at least 0x200000.
  if (point < lowestOfLength[trailing] || !isScalarValue(point)) return replacementCharacter;
  text.remove_prefix(trailing);
  return point;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  std::string digits = trim(text);
  // `from_chars` takes a minus but no plus. "+5" becomes "5", while "+-5" keeps its plus and is
  // refused.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  Number number{};
  const char* end = digits.data() + digits.size();
  const auto [stop, failure] = std::from_chars(digits.data(), end, number);
  // Leftover characters, as in "12px", make the text no number. "inf" and "nan" do parse as
  // floating point, so they are turned away separately.
  if (failure != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string withAlphabetMoved(std::string_view text, char from, char to) {
  std::string moved(text);
  for (char& c : moved) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return moved;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 forever, so it leaves the text in one piece.
  for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> split(std::string_view text, char separator) {
  return split(text, std::string_view(&separator, 1));
}

std::string trim(std::string_view text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(space);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(space) + 1 - first));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Inserted text is not searched again: replacing "aa" by "b" in "aaa" splits it into "" and "a"
  // and gives "ba". An empty `from` changes nothing.
  return join(split(text, from), to);
}

bool contains(std::string_view text, std::string_view fragment) { return text.find(fragment) != text.npos; }

std::string toUpper(std::string_view text) { return withAlphabetMoved(text, 'a', 'A'); }
std::string toLower(std::string_view text) { return withAlphabetMoved(text, 'A', 'a'); }

std::optional<int> parseInt(std::string_view text) { return parseNumber<int>(text); }
std::optional<std::int64_t> parseInt64(std::string_view text) { return parseNumber<std::int64_t>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseNumber<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseNumber<double>(text); }

std::string withThousands(std::int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Goes from the right so that inserted commas do not shift the places still to come: 1234567
  // gets one at 4, then at 1. Stopping at the first digit keeps -123 from becoming "-,123".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::string asHoursMinutesSeconds(std::int64_t seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string points;
  while (!text.empty()) points += takeCodePoint(text);
  return points;
}

std::string encodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (char32_t point : codePoints) {
    if (!isScalarValue(point)) point = replacementCharacter;
    // Finds the last table entry not above the point: 0x20AC lies between 0x800 and 0x10000, so
    // two bytes follow the first.
    auto trailing = std::ranges::upper_bound(lowestOfLength, point) - lowestOfLength.begin() - 1;
    // The first byte holds the topmost bits, here 0xE0 | 2 = 0xE2; the loop then adds six bits at
    // a time, giving 82 and AC.
    text += static_cast<char>(leadMarks[trailing] | point >> (6 * trailing));
    while (trailing-- > 0) text += static_cast<char>(0x80 | (point >> (6 * trailing) & 0x3F));
  }
  return text;
}

std::size_t utf8Length(std::string_view text) { return decodeUtf8(text).size(); }

}  // namespace engine
