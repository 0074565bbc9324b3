#include "foundation/player/RecordDates.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/device/Json.h"
#include "engine/device/SetAside.h"
#include "foundation/Engine.h"
#include "foundation/GameUser.h"
#include "foundation/Storage.h"

namespace RecordDates {
namespace {

constexpr const char* datePattern = "%Y-%m-%d";

/// The state of a period set aside: one that a mistaken start began, or one that it ended without paying.
struct Held {
  PeriodId period = 0;
  /// The period of the start that ended it, which a later start may prove to be the mistake. None for one
  /// that is set aside already.
  std::optional<PeriodId> endedBy;
  std::string state;
  JSON_FIELDS(period, endedBy, state)
};

struct Periods {
  std::optional<PeriodId> latest;
  /// Runs of settled periods, first and last, the latest settled last.
  std::vector<std::array<PeriodId, 2>> settled;
  std::vector<Held> held;
  /// Each period that began or paid, and how often: the period, its beginnings, its payments.
  std::vector<std::array<PeriodId, 3>> paid;
  JSON_FIELDS(latest, settled, held, paid)
};

struct Stored {
  std::map<std::string, std::string> dates;
  /// The days that a release before the periods marked under each name.
  std::map<std::string, std::vector<std::string>> marked;
  std::map<std::string, Periods> periods;
  JSON_FIELDS(dates, marked, periods)
};

/// What a game could have written: periods from the year 900 to the year 3000, and the states of the periods
/// set aside, a few kilobytes for a race and a few hundred bytes for a run or a month. The oldest set aside
/// are let go beyond these.
constexpr PeriodId lastPeriod = 400'000;
constexpr std::size_t mostHeld = 32;
constexpr std::size_t heldBytes = 96 * 1024;
/// Far more beginnings or payments of one period than the game makes, which is one.
constexpr PeriodId mostTimes = 1000;

const PeriodKind& kindOf(Period period) {
  return *std::ranges::find(periodKinds, period, &PeriodKind::period);
}

bool isPlausible(PeriodId id) { return id >= -lastPeriod && id <= lastPeriod; }

/// Drops what no game could have written, so that nothing read from the store is beyond the bounds.
void bound(Periods& periods, const PeriodKind& kind) {
  if (periods.latest && !isPlausible(*periods.latest)) periods.latest.reset();
  std::erase_if(periods.settled, [](const auto& run) {
    return !isPlausible(run[0]) || !isPlausible(run[1]) || run[0] > run[1];
  });
  const auto remembered = static_cast<std::size_t>(kind.remembered);
  if (periods.settled.size() > remembered)
    periods.settled.erase(periods.settled.begin(),
                          periods.settled.end() - static_cast<std::ptrdiff_t>(remembered));
  std::erase_if(periods.paid, [](const auto& entry) {
    return !isPlausible(entry[0]) || entry[1] < 0 || entry[2] < 0 || entry[1] > mostTimes ||
           entry[2] > mostTimes;
  });
  if (periods.paid.size() > remembered)
    periods.paid.erase(periods.paid.begin(), periods.paid.end() - static_cast<std::ptrdiff_t>(remembered));
  std::erase_if(periods.held, [](const Held& held) {
    return !isPlausible(held.period) || (held.endedBy && !isPlausible(*held.endedBy));
  });
  // Those ended without paying are let go first: they matter only while the start that ended them may prove
  // to be the mistake, where one set aside holds all that its period gathered.
  std::ranges::stable_partition(periods.held, [](const Held& held) { return held.endedBy.has_value(); });
  std::size_t bytes = 0;
  for (auto held = periods.held.rbegin(); held != periods.held.rend(); ++held) {
    bytes += held->state.size();
    const auto kept = static_cast<std::size_t>(held - periods.held.rbegin());
    if (bytes <= heldBytes && kept < mostHeld) continue;
    periods.held.erase(periods.held.begin(), held.base());
    break;
  }
}

/// A release before the periods set none aside and wrote no check value: only an edit leaves some without it.
/// What a text without its check allows is dropped: what it set aside, and the dates that tell a record's day
/// of the month from another month's, which are kept as marked days; what it settled is kept.
void distrust(Stored& stored) {
  for (auto& [name, periods] : stored.periods) {
    if (periods.held.empty()) continue;
    engine::log::warn("The {} periods of {} set aside fail their check and are dropped", periods.held.size(),
                      name);
    periods.held.clear();
  }
  for (const auto& [name, date] : stored.dates) stored.marked[name].push_back(date);
  stored.dates.clear();
}

void settleIn(Periods& periods, const PeriodKind& kind, PeriodId id);
void unsettleIn(Periods& periods, PeriodId id);
Periods fromMarkedDays(const Stored& stored, const PeriodKind& kind);

/// The latest day that a start reached, kept in the record under its check value.
std::optional<engine::DateTime> reachedDay(const std::string& text) {
  const auto day = engine::DateTime::parse(text, datePattern);
  if (!day || !isPlausible(periodOf(Period::dailyGift, *day))) return std::nullopt;
  return day;
}

/// Every period up to `reached` is taken as settled: a day reached has been counted, and its gift is told by
/// the record's day of the month; a week or a month reached may still hold a race, a run or a month that goes
/// on, and those before it have ended at a start that the record reached. Those set aside are left apart.
void settleUpTo(Stored& stored, const engine::DateTime& reached) {
  for (const PeriodKind& kind : periodKinds) {
    auto found = stored.periods.find(std::string{kind.name});
    if (found == stored.periods.end())
      found = stored.periods.emplace(std::string{kind.name}, fromMarkedDays(stored, kind)).first;
    Periods& periods = found->second;
    const PeriodId last = periodOf(kind.period, reached) - (kind.span == Span::day ? 0 : 1);
    periods.settled.push_back({-lastPeriod, last});
    settleIn(periods, kind, last);
    for (const Held& held : periods.held)
      if (!held.endedBy && held.period <= last) unsettleIn(periods, held.period);
  }
}

void save(const Stored& stored) {
  const std::string text = engine::json::write(stored);
  world().store.setString(storeKey, text);
  world().store.setString(checkKey, Storage::checkValueOf(text));
}

Stored load() {
  const std::string text = world().store.getString(storeKey);
  std::optional<Stored> stored = text.empty() ? Stored{} : engine::json::read<Stored>(text);
  const bool trusted =
      !text.empty() && stored && Storage::checkValueOf(text) == world().store.getString(checkKey);
  if (!stored) {
    // The next date kept replaces the text.
    const std::string kept =
        engine::setAsideText(world().store, fmt::format("{}_unreadable", storeKey), text);
    engine::log::warn(
        "The stored dates of the player record are unreadable and are ignored; they are kept as {}", kept);
    stored = Stored{};
  }
  for (auto& [name, periods] : stored->periods)
    if (const auto* kind = std::ranges::find(periodKinds, name, &PeriodKind::name); kind != periodKinds.end())
      bound(periods, *kind);
  if (trusted) return *stored;
  distrust(*stored);
  const auto reached = reachedDay(user().periodsReached);
  if (!reached && text.empty()) return *stored;
  // Written at once, so that the day that this start reaches, noted next, settles nothing.
  if (reached) settleUpTo(*stored, *reached);
  save(*stored);
  return *stored;
}

constexpr int daysPerWeek = 7;
constexpr int monthsPerYear = 12;
/// 1970-01-01 was a Thursday: the Monday before it begins week 0.
constexpr int daysFromMondayToEpoch = 3;

/// Whole spans in `value`, those before 1970 counted below zero.
int spansIn(std::int64_t value, std::int64_t span) {
  return static_cast<int>(value / span - (value % span < 0));
}

int daysSinceEpoch(const engine::DateTime& moment) {
  return spansIn(moment.date().epochSeconds(), engine::DateTime::secondsPerDay);
}

void settleIn(Periods& periods, const PeriodKind& kind, PeriodId id) {
  auto& runs = periods.settled;
  std::array<PeriodId, 2> run{id, id};
  // The runs that hold or touch it become one with it, kept as the latest settled.
  for (auto other = runs.begin(); other != runs.end();) {
    if ((*other)[0] <= run[1] + 1 && (*other)[1] >= run[0] - 1) {
      run = {std::min((*other)[0], run[0]), std::max((*other)[1], run[1])};
      other = runs.erase(other);
    } else {
      ++other;
    }
  }
  runs.push_back(run);
  bound(periods, kind);
}

bool settledIn(const Periods& periods, PeriodId id) {
  return std::ranges::any_of(periods.settled, [id](const auto& run) { return id >= run[0] && id <= run[1]; });
}

Payments paymentsIn(const Periods& periods, PeriodId id) {
  const auto found = std::ranges::find(periods.paid, id, [](const auto& entry) { return entry[0]; });
  return found == periods.paid.end() ? Payments{} : Payments{(*found)[1], (*found)[2]};
}

/// Notes that a period began, or paid.
void noteIn(Periods& periods, const PeriodKind& kind, PeriodId id, bool began, bool paid) {
  auto found = std::ranges::find(periods.paid, id, [](const auto& entry) { return entry[0]; });
  if (found == periods.paid.end()) found = periods.paid.insert(periods.paid.end(), {id, 0, 0});
  (*found)[1] += began ? 1 : 0;
  (*found)[2] += paid ? 1 : 0;
  bound(periods, kind);
}

/// Takes back a period settled by an end that a mistaken start made: the period goes on.
void unsettleIn(Periods& periods, PeriodId id) {
  std::vector<std::array<PeriodId, 2>> runs;
  for (const auto& run : periods.settled) {
    if (id < run[0] || id > run[1]) {
      runs.push_back(run);
      continue;
    }
    if (run[0] < id) runs.push_back({run[0], id - 1});
    if (id < run[1]) runs.push_back({id + 1, run[1]});
  }
  periods.settled = std::move(runs);
}

/// The days that a release before the periods marked, and the last of them kept as a date, read once.
Periods fromMarkedDays(const Stored& stored, const PeriodKind& kind) {
  Periods periods;
  if (kind.markedBefore.empty()) return periods;
  std::vector<std::string> days;
  if (const auto found = stored.marked.find(std::string{kind.markedBefore}); found != stored.marked.end())
    days = found->second;
  if (const auto found = stored.dates.find(std::string{kind.markedBefore}); found != stored.dates.end())
    days.push_back(found->second);
  for (const std::string& text : days) {
    const auto day = engine::DateTime::parse(text, datePattern);
    if (!day) continue;
    // Weeks were marked by their ends, the Monday after them.
    const PeriodId id = periodOf(kind.period, kind.span == Span::week ? day->addSeconds(-1) : *day);
    settleIn(periods, kind, id);
    periods.latest = std::max(periods.latest.value_or(id), id);
  }
  return periods;
}

/// Reads, changes and writes the periods of a kind.
template <class Change>
void change(Period period, Change&& changeThem) {
  Stored stored = load();
  const PeriodKind& kind = kindOf(period);
  auto found = stored.periods.find(std::string{kind.name});
  if (found == stored.periods.end())
    found = stored.periods.emplace(std::string{kind.name}, fromMarkedDays(stored, kind)).first;
  changeThem(found->second);
  save(stored);
}

Periods periodsOf(Period period) {
  const Stored stored = load();
  const PeriodKind& kind = kindOf(period);
  const auto found = stored.periods.find(std::string{kind.name});
  return found == stored.periods.end() ? fromMarkedDays(stored, kind) : found->second;
}

}  // namespace

std::optional<engine::DateTime> dateOf(std::string_view name) {
  const Stored stored = load();
  const auto found = stored.dates.find(std::string{name});
  if (found == stored.dates.end()) return std::nullopt;
  return engine::DateTime::parse(found->second, datePattern);
}

void keep(std::string_view name, const engine::DateTime& date) {
  Stored stored = load();
  stored.dates[std::string{name}] = date.format(datePattern);
  save(stored);
}

PeriodId periodOf(Period period, const engine::DateTime& moment) {
  switch (kindOf(period).span) {
    case Span::day: return daysSinceEpoch(moment);
    case Span::week: return spansIn(daysSinceEpoch(moment) + daysFromMondayToEpoch, daysPerWeek);
    case Span::month: return (moment.year - 1970) * monthsPerYear + moment.month - 1;
  }
  return 0;
}

engine::DateTime beginOf(Period period, PeriodId id) {
  const engine::DateTime epoch{1970, 1, 1};
  switch (kindOf(period).span) {
    case Span::day: return epoch.addDays(id);
    case Span::week: return epoch.addDays(std::int64_t{id} * daysPerWeek - daysFromMondayToEpoch);
    case Span::month: {
      const int years = spansIn(id, monthsPerYear);
      return {1970 + years, id - years * monthsPerYear + 1, 1};
    }
  }
  return epoch;
}

bool isKnown(Period period) { return load().periods.contains(std::string{kindOf(period).name}); }

void settle(Period period, PeriodId id) {
  change(period, [&](Periods& periods) { settleIn(periods, kindOf(period), id); });
}

void reach(Period period, PeriodId id) {
  change(period, [&](Periods& periods) {
    if (periods.latest != id + 1) periods.latest = id;
  });
}

bool mayBegin(Period period, const engine::DateTime& now) {
  const PeriodId id = periodOf(period, now);
  const Periods periods = periodsOf(period);
  const bool putBack = periods.latest == id + 1;
  return !settledIn(periods, id) && !putBack;
}

namespace {

/// Keeps the latest day that a start reached in the record, under its check value.
void noteReached(const engine::DateTime& now) {
  // What the record reached before this start is settled first, where the periods beside it are missing.
  const Stored stored = load();
  if (world().store.getString(storeKey).empty()) save(stored);
  GameUser& player = user();
  const auto reached = reachedDay(player.periodsReached);
  if (reached && *reached >= now.date()) return;
  player.periodsReached = now.date().format(datePattern);
  GameUser::Save();
}

}  // namespace

bool beginOnce(Period period, const engine::DateTime& now) {
  noteReached(now);
  const PeriodId id = periodOf(period, now);
  if (!mayBegin(period, now)) {
    reach(period, id);
    return false;
  }
  change(period, [&](Periods& periods) {
    settleIn(periods, kindOf(period), id);
    noteIn(periods, kindOf(period), id, true, true);
    periods.latest = id;
  });
  return true;
}

Payments paymentsOf(Period period, PeriodId id) { return paymentsIn(periodsOf(period), id); }

void settleReached(const std::string& reached) {
  const auto day = reachedDay(reached);
  if (!day) return;
  Stored stored = load();
  settleUpTo(stored, *day);
  save(stored);
}

bool mayBeginDay(Period period, int dayOfMonth, const engine::DateTime& today) {
  const auto marked = dateOf(kindOf(period).markedBefore);
  if (marked && marked->day == dayOfMonth) return mayBegin(period, today);
  // A day that this device settled stays settled whatever the record says, as after a restore of a backup
  // taken before it.
  return today.day != dayOfMonth && !settledIn(periodsOf(period), periodOf(period, today));
}

void markDay(Period period, int& dayOfMonth, const engine::DateTime& today) {
  noteReached(today);
  dayOfMonth = today.day;
  keep(kindOf(period).markedBefore, today.date());
  const PeriodId id = periodOf(period, today);
  change(period, [&](Periods& periods) {
    settleIn(periods, kindOf(period), id);
    noteIn(periods, kindOf(period), id, true, true);
    periods.latest = id;
  });
}

namespace {

/// The start of now proves the mistake of those of every period after the next.
bool provesMistake(std::optional<PeriodId> later, PeriodId now) { return later && *later > now + 1; }

/// Keeps the state of a period apart. One ended without paying is settled, and remembers the start that ended
/// it; one set aside is not.
void holdApart(Period period, PeriodId id, std::optional<PeriodId> endedBy, std::string state) {
  change(period, [&](Periods& periods) {
    if (endedBy) settleIn(periods, kindOf(period), id);
    std::erase_if(periods.held, [id](const Held& held) { return held.period == id; });
    periods.held.push_back({id, endedBy, std::move(state)});
    bound(periods, kindOf(period));
  });
}

engine::DateTime endOf(Period period, PeriodId id, const Keeper& keeper) {
  return keeper.endOf ? keeper.endOf(id) : beginOf(period, id + 1);
}

/// The end of an open period that has passed: paid once, unless it was settled already, when the fields hold
/// what a period that ended left; what the payment leaves is kept apart with the start that ended it.
void endOpen(Period period, PeriodId open, PeriodId today, const Keeper& keeper) {
  const Periods periods = periodsOf(period);
  if (settledIn(periods, open)) {
    engine::log::info("The {} period {} has been settled already, and ends without paying",
                      kindOf(period).name, open);
    keeper.setAside();
    return;
  }
  const bool pays = keeper.payEnd && paymentsIn(periods, open).paid == 0;
  if (pays) {
    keeper.payEnd();
    change(period, [&](Periods& stored) { noteIn(stored, kindOf(period), open, false, true); });
  }
  if (!keeper.endSpends) return holdApart(period, open, today, keeper.setAside());
  if (!pays) keeper.setAside();
  settle(period, open);
}

/// The open period goes on unless its end has passed, when it ends, or a mistaken start began it ahead of
/// now's by more than one, when it is set aside.
std::optional<PeriodId> reviewOpen(Period period, const engine::DateTime& now, const Keeper& keeper) {
  const PeriodId today = periodOf(period, now);
  const PeriodId open = *keeper.open;
  const bool ended = now >= endOf(period, open, keeper);
  if (!ended && open <= today + 1) return open;
  if (ended) endOpen(period, open, today, keeper);
  else holdApart(period, open, std::nullopt, keeper.setAside());
  return std::nullopt;
}

/// What a start ended without paying: back once a later start proves that start to be the mistake.
void reviewEnds(Periods& periods, PeriodId today) {
  for (Held& held : periods.held) {
    if (!provesMistake(held.endedBy, today)) continue;
    unsettleIn(periods, held.period);
    held.endedBy.reset();
  }
}

/// A period set aside goes on once the clock is in it again, unless another goes on or it was settled since;
/// once its end has passed it pays if it pays and was not settled, and is otherwise kept apart as ended by
/// this start, so that a later start that proves this one the mistake gives it back.
std::optional<PeriodId> reviewHeld(Period period, const engine::DateTime& now, const Keeper& keeper,
                                   std::optional<PeriodId> open) {
  const PeriodId today = periodOf(period, now);
  const Periods periods = periodsOf(period);
  for (const Held& held : periods.held) {
    if (held.endedBy) continue;
    const bool ended = now >= endOf(period, held.period, keeper);
    const bool goesOn = !ended && held.period == today && !open && !settledIn(periods, today) &&
                        (!keeper.mayResume || keeper.mayResume(now));
    if (!ended && !goesOn) continue;
    bool pays = false;
    change(period, [&](Periods& stored) {
      std::erase_if(stored.held,
                    [&](const Held& other) { return other.period == held.period && !other.endedBy; });
      if (!ended || settledIn(stored, held.period)) return;
      settleIn(stored, kindOf(period), held.period);
      pays = keeper.payHeld && paymentsIn(stored, held.period).paid == 0;
      if (pays) noteIn(stored, kindOf(period), held.period, false, true);
      else if (!keeper.payHeld) stored.held.push_back({held.period, today, held.state});
    });
    if (pays) keeper.payHeld(held.state);
    if (goesOn) {
      keeper.resume(held.period, held.state);
      open = held.period;
    }
  }
  return open;
}

}  // namespace

std::optional<PeriodId> review(Period period, const engine::DateTime& now, const Keeper& keeper) {
  noteReached(now);
  const PeriodId today = periodOf(period, now);
  std::optional<PeriodId> open = keeper.open;
  if (open) open = reviewOpen(period, now, keeper);
  change(period, [&](Periods& periods) {
    reviewEnds(periods, today);
    if (periods.latest != today + 1) periods.latest = today;
  });
  open = reviewHeld(period, now, keeper, open);
  if (open || !keeper.begin || (keeper.mayOpen && !keeper.mayOpen(now)) || !mayBegin(period, now))
    return open;
  keeper.begin(today);
  change(period, [&](Periods& periods) { noteIn(periods, kindOf(period), today, true, false); });
  return today;
}

}  // namespace RecordDates
