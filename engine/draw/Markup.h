#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct StyledCharacter {
  char32_t code = 0;
  float size = 0;
  std::optional<Color> color;
};

/// Decodes UTF-8. With `readTags`, `<color=#RRGGBB>` and `<size=N>` hold until their closing tags; whatever
/// is not a well-formed tag stays as text.
std::vector<StyledCharacter> styledCharacters(std::string_view text, float size, bool readTags);

}  // namespace engine
