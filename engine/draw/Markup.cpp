/*
 * Walks the decoded text once and gives each character shown the size and colour in force at that
 * point. Sizes and colours are kept on two separate stacks, so their tags need not nest, and the
 * bottom entry of each is the plain style.
 */
#include "engine/draw/Markup.h"

#include <charconv>

#include "engine/device/Strings.h"

namespace engine {
namespace {

/// #RRGGBB, #RRGGBBAA or "red".
std::optional<Color> parseColor(std::string_view name) {
  if (name == "red") return Color::hex(0xFF0000);
  if (!name.starts_with('#')) return std::nullopt;
  const std::string_view digits = name.substr(1);
  std::uint32_t value = 0;
  if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) return std::nullopt;
  if (digits.size() == 6) return Color::hex(value);
  // The last two digits are the alpha: #FF000080 gives 0xFF0000 and 128 / 255, about a half.
  if (digits.size() == 8) return Color::hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255);
  return std::nullopt;
}

/// The tags that are open, above the plain style.
struct Styles {
  std::vector<float> sizes;
  std::vector<std::optional<Color>> colors{std::nullopt};

  /// False when `tag` is not one.
  bool apply(std::string_view tag) {
    constexpr std::string_view colorTag = "color=";
    constexpr std::string_view sizeTag = "size=";
    if (tag == "/color") return close(colors);
    if (tag == "/size") return close(sizes);
    if (tag.starts_with(colorTag)) {
      const auto color = parseColor(tag.substr(colorTag.size()));
      if (color) colors.push_back(color);
      return color.has_value();
    }
    const float size = tag.starts_with(sizeTag) ? parseFloat(tag.substr(sizeTag.size())).value_or(0) : 0;
    if (size > 0) sizes.push_back(size);
    return size > 0;
  }

  template <class Stack>
  static bool close(Stack& stack) {
    // The plain style stays at the bottom, so that `back` has an entry to give; a closing tag too
    // many is swallowed without effect.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }
};

}  // namespace

std::vector<StyledCharacter> styledCharacters(std::string_view text, float size, bool readTags) {
  const std::u32string decoded = decodeUtf8(text);
  const std::u32string_view codes = decoded;
  Styles styles{.sizes = {size}};
  std::vector<StyledCharacter> characters;
  characters.reserve(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // When a tag is refused, only its opening bracket is kept as text and reading goes on just
    // after it, so a valid tag that starts before the same closing bracket still works.
    const std::size_t tagEnd = readTags && codes[i] == U'<' ? codes.find(U'>', i) : codes.npos;
    if (tagEnd != codes.npos && styles.apply(encodeUtf8(codes.substr(i + 1, tagEnd - i - 1)))) i = tagEnd;
    else characters.push_back({codes[i], styles.sizes.back(), styles.colors.back()});
  }
  return characters;
}

}  // namespace engine
