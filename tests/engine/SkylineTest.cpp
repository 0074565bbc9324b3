/*
 * Checks the rectangle packer in two ways: a long random run that must stay in bounds, free of
 * overlap and dense, and a small area filled by hand where each position is known. A refused
 * placement returns nullopt, which also ends the random run.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/draw/Skyline.h"

using engine::Skyline;

namespace {

struct Placed {
  glm::ivec2 at;
  glm::ivec2 size;
};

bool overlap(const Placed& a, const Placed& b) {
  // The comparisons are strict, so rectangles that merely share an edge do not overlap.
  return a.at.x < b.at.x + b.size.x && b.at.x < a.at.x + a.size.x && a.at.y < b.at.y + b.size.y &&
         b.at.y < a.at.y + a.size.y;
}

// Glyphs and the pictures of shapes, of every height: a shelf for each height would fill with air.
TEST(Skyline, PacksRectanglesOfMixedHeightsTightlyWithoutOverlapUntilFull) {
  constexpr int side = 2048;
  Skyline skyline{{side, side}};
  std::mt19937 random{7};
  std::uniform_int_distribution<int> small{10, 90};
  std::uniform_int_distribution<int> large{100, 330};
  std::vector<Placed> placed;
  long long area = 0;
  for (;;) {
    // One piece in nine is large, beginning with the first.
    const glm::ivec2 size = placed.size() % 9 == 0 ? glm::ivec2{large(random), large(random)}
                                                   : glm::ivec2{small(random), small(random)};
    const auto at = skyline.place(size);
    // Stops at the first refusal, even if smaller pieces would still fit, so the density below is
    // what the packer reaches before it first fails.
    if (!at) break;
    ASSERT_GE(std::min(at->x, at->y), 0);
    ASSERT_LE(at->x + size.x, side);
    ASSERT_LE(at->y + size.y, side);
    placed.push_back({*at, size});
    area += static_cast<long long>(size.x) * size.y;
  }
  for (std::size_t a = 0; a < placed.size(); ++a)
    for (std::size_t b = a + 1; b < placed.size(); ++b)
      ASSERT_FALSE(overlap(placed[a], placed[b])) << a << ", " << b;
  EXPECT_EQ(skyline.usedArea(), area);
  EXPECT_GT(static_cast<double>(area) / (side * side), 0.8);
}

TEST(Skyline, FillsExactlyRefusesWhatCannotFitAndBeginsAgainWhenCleared) {
  Skyline skyline{{64, 32}};
  EXPECT_EQ(skyline.place({65, 1}), std::nullopt) << "wider than the whole";
  EXPECT_EQ(skyline.place({1, 33}), std::nullopt) << "taller than the whole";
  EXPECT_EQ(skyline.place({40, 32}), glm::ivec2(0, 0));
  EXPECT_EQ(skyline.place({24, 16}), glm::ivec2(40, 0));
  // 40 + 24 = 64 and 16 + 16 = 32, so this piece ends exactly at the far corner.
  EXPECT_EQ(skyline.place({24, 16}), glm::ivec2(40, 16)) << "into the corner that is left";
  EXPECT_EQ(skyline.place({1, 1}), std::nullopt) << "full";
  skyline.clear();
  EXPECT_EQ(skyline.usedArea(), 0);
  EXPECT_EQ(skyline.place({64, 32}), glm::ivec2(0, 0));
}

}  // namespace
