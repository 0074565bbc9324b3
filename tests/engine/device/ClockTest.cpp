/*
 * Checks calendar arithmetic and strict parsing, then clocks that follow real time or the frames,
 * with local time zones.
 */
#include "engine/device/Clock.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

TEST(DateTime, KnowsTheCalendar) {
  const DateTime leapDay{2024, 2, 29, 23, 59, 59};
  EXPECT_EQ(leapDay.epochSeconds(), 1'709'251'199);
  EXPECT_EQ(leapDay.weekday(), 4);
  EXPECT_EQ(leapDay.daysInMonth(), 29);
  EXPECT_EQ((DateTime{2024, 12}.daysInMonth()), 31);
  EXPECT_EQ(leapDay.addDays(-60).format("%d %b %Y"), "31 Dec 2023");

  const DateTime next = leapDay.addSeconds(1);
  EXPECT_EQ(next.format(), "2024-03-01 00:00:00");
  EXPECT_LT(leapDay, next);
  // Days are counted by the calendar: one second across midnight is already a day.
  EXPECT_EQ(next.daysSince(leapDay), 1);
  EXPECT_EQ(leapDay.daysSince(next), -1);
}

TEST(DateTime, ParsesOnlyWholeAndRealDates) {
  EXPECT_EQ(DateTime::parse("2024-02-29 07:08:09"), (DateTime{2024, 2, 29, 7, 8, 9}));
  EXPECT_EQ(DateTime::parse("202407", "%Y%m"), (DateTime{2024, 7}));
  for (const char* text :
       {"", "2023-02-29 07:08:09", "2024-02-29", "2024-02-29 24:00:00", "2024-02-29 07:08:09Z"}) {
    EXPECT_FALSE(DateTime::parse(text)) << text;
  }
}

TEST(Clock, OnlyAVirtualClockMovesWithTheFrames) {
  const DateTime start{2031, 12, 31, 23, 30};
  Clock real(start);
  Clock simulated(start, true);
  for (Clock* clock : {&real, &simulated}) {
    // 216,000 frames of 1/60 s are one hour, which takes the virtual clock into the next year. The
    // real one moves only by the time that the loop takes.
    for (int frame = 0; frame < 60 * 3600; ++frame) clock->tick(1.F / 60);
  }
  EXPECT_THAT(real.now().secondsSince(start), testing::AllOf(testing::Ge(0), testing::Lt(600)));
  EXPECT_EQ(simulated.now().format(), "2032-01-01 00:30:00");
  EXPECT_NEAR(Clock().unixTime(), std::time(nullptr), 600);
}

TEST(Clock, LocalTimeFollowsTheZoneIntoSummer) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  Clock clock(DateTime{2025, 3, 30, 1, 30}, true);
  EXPECT_EQ(clock.utcNow().format(), "2025-03-30 00:30:00");
  // Summer time begins at 2:00 on this day, so an hour after 1:30 the clock reads 3:30.
  clock.jump(3600);
  EXPECT_EQ(clock.now().format(), "2025-03-30 03:30:00");
  clock.set({2025, 7, 1});
  EXPECT_EQ(clock.utcNow().format(), "2025-06-30 22:00:00");
  // The zone belongs to the whole process, so it is put back for the tests that follow.
  setenv("TZ", "UTC", 1);
  tzset();
}

}  // namespace
}  // namespace engine
