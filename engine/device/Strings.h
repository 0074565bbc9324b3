#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps empty pieces: "a,,b" gives three, and the empty text gives one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::vector<std::string> split(std::string_view text, char separator);

template <class Items>
std::string join(const Items& items, std::string_view separator) {
  return fmt::to_string(fmt::join(items, separator));
}

/// Without the ASCII white space at either end.
std::string trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view fragment);

/// These change ASCII letters only.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// The number that makes up the whole text, white space and a sign allowed; nothing when it does not fit.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
/// Likewise, for finite numbers with a decimal point whatever the locale.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// 1234567 gives "1,234,567".
std::string withThousands(std::int64_t number);
/// 93900 gives "26:05:00".
std::string asHoursMinutesSeconds(std::int64_t seconds);

/// Each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);
/// The number of code points.
std::size_t utf8Length(std::string_view text);

}  // namespace engine
