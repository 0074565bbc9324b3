#include <gmock/gmock.h>

#include "foundation/GameUser.h"
#include "foundation/Storage.h"
#include "foundation/player/RecordDates.h"
#include "tests/foundation/FoundationTest.h"

using engine::DateTime;
using RecordDates::Period;
using RecordDates::PeriodId;

namespace {

/// The fields of a record for a period of any kind: which period they hold, and what it gathered.
struct Fields {
  std::optional<PeriodId> open;
  std::string gathered;
  int endsPaid = 0;
  std::vector<std::string> heldPaid;
};

class RecordDatesModel : public FoundationTest {
 protected:
  /// A start at `now`: the review, with a keeper whose end pays when `pays`, and which may go on when
  /// `mayResume`. Returns what the fields hold after it.
  static std::optional<PeriodId> start(Fields& fields, Period period, const DateTime& now, bool pays = false,
                                       bool mayResume = true) {
    RecordDates::Keeper keeper{
        .open = fields.open,
        .setAside =
            [&fields] {
              fields.open.reset();
              return std::exchange(fields.gathered, "");
            },
        .resume =
            [&fields](PeriodId id, const std::string& state) {
              fields.open = id;
              fields.gathered = state;
            },
        .mayOpen = [mayResume](const DateTime&) { return mayResume; },
        .begin =
            [&fields](PeriodId id) {
              fields.open = id;
              fields.gathered = "new";
            },
    };
    if (pays) {
      keeper.payEnd = [&fields] {
        ++fields.endsPaid;
        fields.open.reset();
        fields.gathered.clear();
      };
      keeper.endSpends = true;
      keeper.payHeld = [&fields](const std::string& state) { fields.heldPaid.push_back(state); };
    }
    if (!mayResume) keeper.mayResume = [](const DateTime&) { return false; };
    fields.open = RecordDates::review(period, now, keeper);
    return fields.open;
  }

  /// A player who never started: no periods beside the record, and no day reached.
  static void forget() {
    world().store.erase(RecordDates::storeKey);
    world().store.erase(RecordDates::checkKey);
    user().periodsReached.clear();
  }

  /// Some time in a period.
  static DateTime in(Period period, PeriodId id, int hours = 10) {
    return RecordDates::beginOf(period, id).addSeconds(std::int64_t{hours} * 3600);
  }
};

/// A start one period ahead is time passing, so a start back from it is the clock put back by one, which
/// begins nothing and gives nothing back, whether or not the later start began its own period; one two
/// periods ahead is the mistake once a start comes back, and gives back what it ended. For every kind, as
/// each has its own span.
TEST_F(RecordDatesModel, AStartOnePeriodAheadIsTimeAndTwoAheadIsTheMistake) {
  for (const RecordDates::PeriodKind& kind : RecordDates::periodKinds) {
    for (const int ahead : {1, 2}) {
      for (const bool laterBegins : {true, false}) {
        SCOPED_TRACE(
            fmt::format("{}, {} ahead, {}", kind.name, ahead, laterBegins ? "begins" : "begins nothing"));
        forget();
        const PeriodId first = RecordDates::periodOf(kind.period, {2025, 3, 11, 12});
        Fields fields;
        ASSERT_EQ(start(fields, kind.period, in(kind.period, first)), first);
        fields.gathered = "gathered";
        start(fields, kind.period, in(kind.period, first + ahead), false, laterBegins);
        EXPECT_EQ(fields.open.has_value(), laterBegins);
        start(fields, kind.period, in(kind.period, first, 11));
        if (ahead == 2) {
          EXPECT_EQ(fields.open, first) << "the first goes on with what it gathered";
          EXPECT_EQ(fields.gathered, "gathered");
        } else if (laterBegins) {
          EXPECT_EQ(fields.open, first + 1) << "the later period goes on";
          EXPECT_EQ(fields.gathered, "new");
        } else {
          EXPECT_EQ(fields.open, std::nullopt) << "the first has ended";
        }
      }
    }
  }
}

/// A start one period back begins nothing, and the later period goes on; one two periods back proves the
/// later start the mistake: its period is set aside, and goes on once its time comes.
TEST_F(RecordDatesModel, AStartOnePeriodBackBeginsNothingAndTwoBackSetsTheLaterAside) {
  for (const RecordDates::PeriodKind& kind : RecordDates::periodKinds) {
    for (const int back : {1, 2}) {
      SCOPED_TRACE(fmt::format("{}, {} back", kind.name, back));
      forget();
      const PeriodId later = RecordDates::periodOf(kind.period, {2025, 3, 11, 12});
      Fields fields;
      start(fields, kind.period, in(kind.period, later));
      fields.gathered = "gathered";
      start(fields, kind.period, in(kind.period, later - back));
      if (back == 1) {
        EXPECT_EQ(fields.open, later);
        EXPECT_EQ(fields.gathered, "gathered");
        continue;
      }
      EXPECT_EQ(fields.open, later - back);
      EXPECT_EQ(fields.gathered, "new");
      start(fields, kind.period, in(kind.period, later, 11));
      EXPECT_EQ(fields.open, later);
      EXPECT_EQ(fields.gathered, "gathered");
    }
  }
}

/// A period set aside goes on only where its keeper lets it, and never over one that is open or settled.
TEST_F(RecordDatesModel, APeriodSetAsideGoesOnOnlyWhereItMay) {
  const Period period = Period::butterflyRun;
  const PeriodId week = RecordDates::periodOf(period, {2025, 3, 11, 12});
  const struct {
    const char* when;
    bool mayResume;
    bool settled;
    bool goesOn;
  } cases[]{
      {"it may", true, false, true},
      {"its keeper says not now", false, false, false},
      {"its period was settled since", true, true, false},
  };
  for (const auto& [when, mayResume, settled, goesOn] : cases) {
    SCOPED_TRACE(when);
    forget();
    Fields fields;
    start(fields, period, in(period, week));
    fields.gathered = "gathered";
    start(fields, period, in(period, week - 10));
    ASSERT_EQ(fields.open, week - 10);
    if (settled) RecordDates::settle(period, week);
    start(fields, period, in(period, week, 11), false, mayResume);
    EXPECT_EQ(fields.open == week && fields.gathered == "gathered", goesOn);
  }
}

/// Runs of settled periods that touch become one, and the latest settled are those remembered.
TEST_F(RecordDatesModel, SettledPeriodsAreRememberedByTheLatest) {
  const Period period = Period::month;
  const int remembered = 25;
  const PeriodId first = RecordDates::periodOf(period, {2020, 1, 1});
  const struct {
    const char* what;
    int apart;
  } cases[]{{"months in a row, one run", 1}, {"every other month, a run each", 2}};
  for (const auto& [what, apart] : cases) {
    SCOPED_TRACE(what);
    forget();
    const int settled = remembered + 5;
    for (int month = 0; month < settled; ++month) RecordDates::settle(period, first + apart * month);
    const PeriodId last = first + apart * (settled - 1);
    EXPECT_FALSE(RecordDates::mayBegin(period, in(period, last))) << "the latest settled";
    EXPECT_EQ(RecordDates::mayBegin(period, in(period, first)), apart > 1)
        << "the first, remembered in a run but let go as one of more than " << remembered;
  }
}

/// An end that pays, pays once; a period set aside that ends pays once too, and one that ends without paying
/// is kept for a later start to give back.
TEST_F(RecordDatesModel, EachPeriodPaysOnceAndTheModelCountsIt) {
  const Period period = Period::race;
  const PeriodId weekend = RecordDates::periodOf(period, {2025, 3, 15, 12});
  Fields fields;
  start(fields, period, in(period, weekend, 5 * 24 + 10), true);
  ASSERT_EQ(fields.open, weekend);
  fields.gathered = "standing";
  start(fields, period, in(period, weekend + 30), true);
  EXPECT_EQ(fields.endsPaid, 1) << "ended by the start far ahead";
  start(fields, period, in(period, weekend, 5 * 24 + 11), true);
  start(fields, period, in(period, weekend + 1, 10), true);
  EXPECT_EQ(fields.endsPaid, 1);
  EXPECT_THAT(fields.heldPaid, testing::IsEmpty());
  EXPECT_EQ(RecordDates::paymentsOf(period, weekend).paid, 1);
  EXPECT_EQ(RecordDates::paymentsOf(period, weekend).begun, 1);
  EXPECT_EQ(RecordDates::paymentsOf(period, weekend + 30).begun, 1);
  start(fields, period, in(period, weekend + 31), true);
  EXPECT_THAT(fields.heldPaid, testing::ElementsAre("new")) << "the race of the clock's mistake";
  EXPECT_EQ(RecordDates::paymentsOf(period, weekend + 30).paid, 1);
}

/// The last release wrote the periods without their payments, beside a record that did not keep the day it
/// reached: they are read as they stand, and nothing is taken as settled for want of that day.
TEST_F(RecordDatesModel, PeriodsThatTheLastReleaseWroteAreReadAsTheyStand) {
  forget();
  const PeriodId day = RecordDates::periodOf(Period::dailyGift, {2025, 3, 13});
  const PeriodId weekend = RecordDates::periodOf(Period::race, {2025, 3, 15});
  const PeriodId month = RecordDates::periodOf(Period::month, {2026, 3, 1});
  const std::string text = fmt::format(
      R"({{"dates": {{"dailyGiftSaveDay": "2025-03-13"}}, "marked": {{}}, "periods": {{)"
      R"("dailyGift": {{"latest": {0}, "settled": [[{0}, {0}]], "held": []}},)"
      R"("race": {{"latest": {1}, "settled": [[{1}, {1}]], "held": []}},)"
      R"("month": {{"latest": {2}, "settled": [], "held": [{{"period": {2}, "endedBy": null, "state": "far"}}]}}}}}})",
      day, weekend, month);
  world().store.setString(RecordDates::storeKey, text);
  world().store.setString(RecordDates::checkKey, Storage::checkValueOf(text));
  EXPECT_FALSE(RecordDates::mayBegin(Period::dailyGift, {2025, 3, 13, 12}));
  EXPECT_TRUE(RecordDates::mayBegin(Period::dailyGift, {2025, 3, 14, 12}));
  EXPECT_FALSE(RecordDates::mayBegin(Period::race, {2025, 3, 16, 12}));
  EXPECT_TRUE(RecordDates::mayBegin(Period::race, {2025, 3, 22, 12}));
  EXPECT_EQ(RecordDates::paymentsOf(Period::race, weekend).paid, 0);
  Fields fields;
  start(fields, Period::month, {2026, 3, 2, 12});
  EXPECT_EQ(fields.open, month);
  EXPECT_EQ(fields.gathered, "far");
}

}  // namespace
