#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// The embedding level of each character of one paragraph, after the rules of the bidirectional algorithm
/// that plain text needs: the paragraph takes the direction of its first strong letter, numbers keep their
/// order within right-to-left text, and blanks and marks side with their neighbours. Odd levels run from
/// right to left. Explicit embeddings and isolates are read as marks.
std::vector<std::uint8_t> bidiLevels(std::u32string_view paragraph);

/// The order in which the characters of one line are shown from left to right.
std::vector<std::size_t> visualOrder(std::span<const std::uint8_t> levels);

}  // namespace engine
