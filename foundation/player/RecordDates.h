#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DateTime.h"

/// Full dates for what the player record keeps as a day of the month alone, and the periods that the calendar
/// drives. They are stored beside the record, under a key of their own, so that the record keeps the form
/// that every version reads.
namespace RecordDates {

inline constexpr std::string_view storeKey = "useInfoDates";
/// The check value of the text under `storeKey`. A settled period refuses a payment, so taking one out is
/// what lets a payment through, and a period set aside pays when it ends: a text that is missing or fails its
/// check keeps nothing set aside and no date, and every period up to the latest day that the record reached,
/// which the record keeps under its own check value, is taken as settled.
inline constexpr std::string_view checkKey = "useInfoDates_s";

/// The date kept under `name`. The caller tells whether it agrees with the record.
std::optional<engine::DateTime> dateOf(std::string_view name);
void keep(std::string_view name, const engine::DateTime& date);

enum class Span { day, week, month };

/// Everything that the calendar drives belongs to a period of one of these kinds.
enum class Period { dailyGift, dayCounters, loginDay, month, race, butterflyRun };

struct PeriodKind {
  Period period;
  std::string_view name;  ///< Its key in the stored form.
  Span span;  ///< Weeks begin on Monday, so that a weekend, or a Tuesday and Wednesday, is in one.
  /// How many runs of settled periods are remembered, those settled latest kept: two years of them, which a
  /// clock could reach again, in a few kilobytes.
  int remembered;
  /// Where a release before these periods kept the days it had marked, if it did: weeks by their ends.
  std::string_view markedBefore;
};

/// The one table of what the calendar drives, and the span of each: the daily gift and the day's counters
/// (the wins, wrong words and extra words of a day) go by the date, the month's tallies, brilliance and
/// podium by the month, the race by its weekend and the butterfly run by its week.
inline constexpr std::array periodKinds{
    PeriodKind{Period::dailyGift, "dailyGift", Span::day, 732, "dailyGiftSaveDay"},
    PeriodKind{Period::dayCounters, "dayCounters", Span::day, 732, "nowDay"},
    PeriodKind{Period::loginDay, "loginDay", Span::day, 732, "latestLoginDate"},
    PeriodKind{Period::month, "month", Span::month, 25, ""},
    PeriodKind{Period::race, "race", Span::week, 105, "spellSettledEnds"},
    PeriodKind{Period::butterflyRun, "butterflyRun", Span::week, 105, ""},
};

/// A period's identity: the number of its spans between 1970 and its beginning.
using PeriodId = int;
PeriodId periodOf(Period period, const engine::DateTime& moment);
engine::DateTime beginOf(Period period, PeriodId id);

/// Whether the record knows anything of periods of this kind; a record of an earlier release does not, and
/// its caller then tells what the record's own fields show with `settle` and `reach`.
bool isKnown(Period period);
/// A period that has paid, or ended, never begins, pays or ends again, whichever way the clock goes.
void settle(Period period, PeriodId id);
/// Notes the period of a start. A clock put back by one period is not noted: it begins nothing.
void reach(Period period, PeriodId id);

/// Whether now's period may begin: it was never settled, and the clock has not been put back from the one
/// after it. A clock moved into a period never settled may begin it and pay it once, as days that passed
/// would: no game without a trusted clock can tell the two apart.
bool mayBegin(Period period, const engine::DateTime& now);
/// For what gathers nothing: begins now's period, settled at once, when it may begin.
bool beginOnce(Period period, const engine::DateTime& now);

/// How often a period began and paid, as the model let it: never more than once each.
struct Payments {
  int begun = 0;
  int paid = 0;
};
Payments paymentsOf(Period period, PeriodId id);

/// What a record restored from a backup tells of the periods that its device settled: every period up to the
/// latest day that it reached, as after dates that are missing, but those that this device set aside.
void settleReached(const std::string& reached);

/// For what the record marks by a day of the month alone, the date kept beside it under the kind's earlier
/// name: whether today's period may begin. A record whose day disagrees with that date, as one of an earlier
/// release or one restored from a backup, is read by its day of the month alone: any other day is a later
/// one, unless this device settled it.
bool mayBeginDay(Period period, int dayOfMonth, const engine::DateTime& today);
/// Marks today's day of the month in the record's field, its date beside it, and settles its period.
void markDay(Period period, int& dayOfMonth, const engine::DateTime& today);

/// What a period set aside gives back of a number that it gathered: within what the game could have written,
/// from `least` to `most`, which the record's own totals tell where they can. The one bound of every kind
/// that sets something aside, since the periods beside the record are only as sure as their check value.
template <class Number>
Number givenBack(Number value, Number most, Number least = 0) {
  return std::clamp(value, least, std::max(most, least));
}

/// What a period with something gathered (a race's standing, a run's pupas, a month's tallies) tells the
/// model of the record's fields. States are the fields' own text, read back by the kind.
struct Keeper {
  /// The period whose state the record's fields hold.
  std::optional<PeriodId> open;
  /// When a period ends, if not as the next one begins; its end is paid, if it pays, at the first start after
  /// it.
  std::function<engine::DateTime(PeriodId)> endOf;
  /// Takes the state from the fields, and leaves them without a period.
  std::function<std::string()> setAside;
  /// Pays the end of the open period once its end has passed, if it pays and has not paid; for what pays
  /// nothing at its end, null.
  std::function<void()> payEnd;
  /// Whether paying the end spends what the period gathered, as a race's standing makes its prize. Otherwise
  /// what it gathered, as a month's tallies after its podium, is kept apart like that of an end that pays
  /// nothing, to come back if the start that ended it proves to be the mistake.
  bool endSpends = false;
  /// Settles a period set aside whose end has passed, with its state, paying what it pays.
  std::function<void(std::string)> payHeld;
  /// Whether a period set aside may go on now, if not always, and gives it its state.
  std::function<bool(const engine::DateTime&)> mayResume;
  std::function<void(PeriodId, std::string)> resume;
  /// Whether now's period may begin, if not always; and begins it in the fields. Review begins it when no
  /// period goes on and the model allows it.
  std::function<bool(const engine::DateTime&)> mayOpen;
  std::function<void(PeriodId)> begin;
};

/// Reviews the periods of a kind at a start, begins now's if none goes on and it may, and returns the period
/// that the fields hold then. A period whose end has passed is settled, and its end paid once if it pays and
/// was not settled before. A start whose clock proves to be the mistake (the latest period is ahead of now's
/// by more than one) takes nothing away: a period that it began is set aside with its state, to go on when it
/// comes; what it ended without paying, open or set aside, is set aside again with the state that it cleared,
/// and goes on once the clock is in it, however many mistaken starts came in a row.
std::optional<PeriodId> review(Period period, const engine::DateTime& now, const Keeper& keeper);

}  // namespace RecordDates
