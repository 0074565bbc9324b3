/*
 * Checks that a seed fixes the numbers drawn and that draws stay within their bounds.
 */
#include "engine/device/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace engine {
namespace {

TEST(Random, OnlyASeedRepeats) {
  EXPECT_EQ(Random(0).bits(), 0xE220A8397B1DCDAF);
  EXPECT_NE(Random().bits(), Random().bits());
}

TEST(Random, DrawsCoverTheirRangeAndStayInIt) {
  Random random(1);
  std::set<int> numbers;
  std::set<std::string> orders;
  for (int draw = 0; draw < 200; ++draw) {
    numbers.insert(random.range(-2, 2));
    EXPECT_NEAR(random.range(5.F, 3.F), 4, 1);
    EXPECT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
    std::string letters = "abc";
    random.shuffle(letters);
    orders.insert(letters);
  }
  // The upper bound is left out, so 2 never comes, but an empty range gives its bound. Three
  // letters have 3! = 6 orders.
  EXPECT_THAT(numbers, testing::ElementsAre(-2, -1, 0, 1));
  EXPECT_EQ(orders.size(), 6U);
  EXPECT_EQ(random.range(3, 3), 3);
}

}  // namespace
}  // namespace engine
