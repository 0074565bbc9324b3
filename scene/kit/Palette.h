#pragma once

#include "foundation/Engine.h"

/// The game's colours.
namespace palette {

inline constexpr Color white = Color::white();
inline constexpr Color ink = Color::hex(0x2F2E52);    ///< Text on light panels.
inline constexpr Color muted = Color::hex(0x6F6D8F);  ///< Lesser text on light panels.
inline constexpr Color brown = Color::hex(0x7A4A12);  ///< Text on sand.
inline constexpr Color night = Color::hex(0x15163C);

inline constexpr Color cream = Color::hex(0xFFFAF0);  ///< Panels.
inline constexpr Color sand = Color::hex(0xFFE8BD);   ///< Cards that stand out.
inline constexpr Color lilac = Color::hex(0xEBE5FD);  ///< Plain cards and rows.
inline constexpr Color groove = Color::hex(0xD5CDF0);

inline constexpr Color green = Color::hex(0x3FC94E);  ///< The way forward.
inline constexpr Color violet = Color::hex(0x7B5CF0);
inline constexpr Color blue = Color::hex(0x2F8BF0);
inline constexpr Color orange = Color::hex(0xF0762B);
inline constexpr Color red = Color::hex(0xEF4B5A);
inline constexpr Color pink = Color::hex(0xD74498);
inline constexpr Color gold = Color::hex(0xFFC933);
inline constexpr Color slate = Color::hex(0x8C8BA8);

/// Behind white text and icons that lie on a landscape.
inline constexpr Color glass = night.withAlpha(0.42f);

}  // namespace palette
