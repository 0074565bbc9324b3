/*
 * Sorts each character into a Kind by its code point, turns the kinds into embedding levels and,
 * from levels, works out the order on screen. bidiLevels settles the paragraph's direction first,
 * since resolvedKinds falls back on it wherever a character's neighbours do not decide.
 * visualOrder never sees the text: it works from levels alone, so it can be given those of one
 * line out of a longer paragraph. No state is kept between calls.
 */
#include "engine/draw/Bidi.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace engine {
namespace {

enum class Kind : std::uint8_t { Left, Right, Arabic, Number, ArabicNumber, Neutral, Mark };

bool within(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }

/// Combining marks, joiners, direction marks, variation selectors and tags take their base's side.
bool isMark(char32_t code) {
  return within(code, 0x0300, 0x036F) || within(code, 0x1AB0, 0x1AFF) || within(code, 0x1DC0, 0x1DFF) ||
         within(code, 0x200B, 0x200F) || within(code, 0x202A, 0x202E) || within(code, 0x2066, 0x2069) ||
         within(code, 0x20D0, 0x20FF) || within(code, 0xFE00, 0xFE0F) || within(code, 0xFE20, 0xFE2F) ||
         within(code, 0xE0000, 0xE007F) || code == 0xFEFF;
}

bool isNeutral(char32_t code) {
  // Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 0x61, while '[' (0x5B)
  // becomes 0x7B, just past 'z', and stays neutral.
  if (code < 0x80) return !within(code, '0', '9') && !within(code | 0x20U, 'a', 'z');
  return within(code, 0x0080, 0x00BF) || code == 0x00D7 || code == 0x00F7 || within(code, 0x2000, 0x2BFF) ||
         within(code, 0x3000, 0x3003) || within(code, 0xFE10, 0xFE1F) || within(code, 0xFE50, 0xFE6F) ||
         within(code, 0xFF01, 0xFF0F) || within(code, 0x1F000, 0x1FAFF);
}

// The ranges overlap, so the order of the tests matters: 0x200F also lies among the neutrals but
// must be a mark, 0x0661 is a digit inside the Arabic block, and that block lies inside the wider
// range for Right.
Kind kindOf(char32_t code) {
  if (isMark(code)) return Kind::Mark;
  if (within(code, '0', '9') || within(code, 0xFF10, 0xFF19)) return Kind::Number;
  if (within(code, 0x0660, 0x0669) || within(code, 0x06F0, 0x06F9)) return Kind::ArabicNumber;
  if (within(code, 0x0600, 0x07BF) || within(code, 0x0860, 0x08FF) || within(code, 0xFB50, 0xFDFF) ||
      within(code, 0xFE70, 0xFEFE))
    return Kind::Arabic;
  if (within(code, 0x0590, 0x08FF) || within(code, 0xFB1D, 0xFB4F) || within(code, 0x10800, 0x10FFF) ||
      within(code, 0x1E800, 0x1EFFF))
    return Kind::Right;
  return isNeutral(code) ? Kind::Neutral : Kind::Left;
}

bool isStrong(Kind kind) { return kind == Kind::Left || kind == Kind::Right || kind == Kind::Arabic; }

/// Numbers count as right-to-left when neutrals look at their neighbours.
bool runsRight(Kind kind) { return kind != Kind::Left; }

std::vector<Kind> resolvedKinds(std::u32string_view paragraph, Kind start) {
  std::vector<Kind> kinds;
  Kind previous = start;
  Kind lastStrong = start;
  for (const char32_t code : paragraph) {
    Kind kind = kindOf(code);
    // A mark at the very start takes the paragraph's direction. One after a digit becomes a Number
    // here and then goes through the same rewriting below as the digit did, so the two stay
    // together.
    if (kind == Kind::Mark) kind = previous;
    previous = kind;
    // Arabic is kept apart from Right only up to here, because a number after Arabic letters is
    // treated differently from one after other right-to-left letters.
    if (isStrong(kind)) lastStrong = kind;
    else if (kind == Kind::Number && lastStrong == Kind::Arabic) kind = Kind::ArabicNumber;
    else if (kind == Kind::Number && lastStrong == Kind::Left) kind = Kind::Left;
    kinds.push_back(kind == Kind::Arabic ? Kind::Right : kind);
  }
  // A run of neutrals between two sides of the same direction goes that way, and otherwise the paragraph's.
  for (std::size_t i = 0; i < kinds.size();) {
    if (kinds[i] != Kind::Neutral) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < kinds.size() && kinds[end] == Kind::Neutral) ++end;
    // Neither neighbour can be neutral, as earlier runs are already filled in. A run at either end
    // of the text borders on the paragraph's own direction.
    const bool before = runsRight(i == 0 ? start : kinds[i - 1]);
    const bool after = runsRight(end == kinds.size() ? start : kinds[end]);
    const Kind side = before == after ? (before ? Kind::Right : Kind::Left) : start;
    std::fill(kinds.begin() + static_cast<std::ptrdiff_t>(i),
              kinds.begin() + static_cast<std::ptrdiff_t>(end), side);
    i = end;
  }
  return kinds;
}

}  // namespace

std::vector<std::uint8_t> bidiLevels(std::u32string_view paragraph) {
  const auto firstStrong =
      std::ranges::find_if(paragraph, [](char32_t code) { return isStrong(kindOf(code)); });
  // Digits, neutrals and marks have no say, so a paragraph without a strong letter, or an empty
  // one, runs from left to right.
  const bool rightToLeft = firstStrong != paragraph.end() && kindOf(*firstStrong) != Kind::Left;
  const Kind start = rightToLeft ? Kind::Right : Kind::Left;

  std::vector<std::uint8_t> levels;
  for (const Kind kind : resolvedKinds(paragraph, start)) {
    const bool number = kind == Kind::Number || kind == Kind::ArabicNumber;
    // Two Latin letters, a blank, two Hebrew letters, a blank and "12" give 0 0 0 1 1 1 2 2. The
    // first blank lies between opposite sides and takes the paragraph's.
    if (!rightToLeft) levels.push_back(kind == Kind::Right ? 1 : number ? 2 : 0);
    else levels.push_back(kind == Kind::Right ? 1 : 2);
  }
  return levels;
}

std::vector<std::size_t> visualOrder(std::span<const std::uint8_t> levels) {
  std::vector<std::size_t> order(levels.size());
  std::iota(order.begin(), order.end(), 0);
  if (levels.empty()) return order;
  const std::uint8_t highest = std::ranges::max(levels);
  // Levels that are all 2 make this 3, above the highest, so nothing turns round.
  const std::uint8_t lowestOdd = std::ranges::min(levels) | 1U;
  // From the highest level down, every stretch at or above it turns round.
  for (int level = highest; level >= lowestOdd; --level) {
    // For levels 0 0 0 1 1 1 2 2, the pass for 2 swaps the last two, and the pass for 1 then gives
    // 0 1 2 6 7 5 4 3: the number is turned twice and reads forwards.
    for (std::size_t i = 0; i < order.size();) {
      if (levels[order[i]] < level) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < order.size() && levels[order[end]] >= level) ++end;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                   order.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
    }
  }
  return order;
}

}  // namespace engine
