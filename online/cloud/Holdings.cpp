#include "online/cloud/Holdings.h"

#include "foundation/GameUser.h"
#include "meta/shop/Goods.h"

namespace {

template <auto field>
long long amountOf(const GameUser& record) {
  return record.*field;
}

long long levelOf(const GameUser& record) { return record.levelProcress + 1; }

long long butterfliesOf(const GameUser& record) {
  // Hatched in the three scenes, and those ready to hatch.
  const auto hatched =
      record.butterflyId.size() + record.forestButterflyId.size() + record.gardenButterflyId.size();
  return static_cast<long long>(hatched) + record.ActivityCollectButterfly;
}

std::function<long long(const GameUser&)> amountIn(int GameUser::*field) {
  return [field](const GameUser& record) { return static_cast<long long>(record.*field); };
}

std::string figureOf(const Driftwick::GoodsKind& kind) { return fmt::format("{{}} {}", kind.name); }

/// The goods are named by plurals that end in a plain s.
std::string oneOf(const Driftwick::GoodsKind& kind) {
  return std::string(kind.name.substr(0, kind.name.size() - 1));
}

// Not listed: titles, which follow from the brilliance; inks, which the order log unlocks again at each
// start; and the tallies that the player never sees, such as days logged in, which the day's automatic backup
// takes before that day is counted, so that each restore of it would ask.
std::vector<Holding> makeTable() {
  std::vector<Holding> table{
      {.amount = levelOf, .shown = "LEVEL {}", .always = true, .one = "level", .many = "levels"},
      {.amount = amountOf<&GameUser::Brilliance>,
       .shown = "{} brilliance",
       .always = true,
       .one = "brilliance",
       .many = "brilliance"}};
  // The goods: coins alone, then two kinds to a line.
  const auto kinds = Driftwick::goodsKinds();
  for (std::size_t i = 0; i < kinds.size(); ++i)
    table.push_back({.amount = amountIn(kinds[i].held),
                     .shown = figureOf(kinds[i]),
                     .always = true,
                     .sharesLine = i > 0 && i % 2 == 0,
                     .one = oneOf(kinds[i]),
                     .many = std::string(kinds[i].name)});
  const Holding shownWhenTaken[] = {
      {.amount = amountOf<&GameUser::quoteLevelProcess>,
       .shown = "Quotes solved: {}",
       .one = "solved quote",
       .many = "solved quotes"},
      {.amount = amountOf<&GameUser::quoteTips>,
       .shown = "Quote hints: {}",
       .one = "quote hint",
       .many = "quote hints"},
      {.amount = amountOf<&GameUser::removeAD>,
       .shown = "No ads",
       .notHeld = "With ads",
       .one = "ad-free play"},
      {.amount = amountOf<&GameUser::piggyBankMoney>,
       .shown = "Piggy bank: {} coins",
       .one = "piggy bank coin",
       .many = "piggy bank coins"},
      {.amount = amountOf<&GameUser::InActivityCollectPupa>,
       .shown = "Pupas: {}",
       .one = "pupa",
       .many = "pupas"},
      {.amount = butterfliesOf, .shown = "Butterflies: {}", .one = "butterfly", .many = "butterflies"},
  };
  table.insert(table.end(), std::begin(shownWhenTaken), std::end(shownWhenTaken));
  // Settled and not yet collected. The device keeps its race, which does not pay again.
  for (const auto& kind : kinds)
    table.push_back({.amount = amountIn(kind.racePrize),
                     .shown = figureOf(kind),
                     .group = "Race prize: ",
                     .groupNamed = "the race prize",
                     .one = oneOf(kind),
                     .many = std::string(kind.name)});
  return table;
}

const std::vector<Holding>& table() {
  static const std::vector<Holding> made = makeTable();
  return made;
}

}  // namespace

std::string Holding::text(const GameUser& record) const {
  const long long held = amount(record);
  if (!notHeld.empty()) return std::string(held > 0 ? shown : notHeld);
  return fmt::format(fmt::runtime(shown), engine::withThousands(held));
}

std::string Holding::change(long long difference) const {
  if (!notHeld.empty()) return one;
  return fmt::format("{} {}", engine::withThousands(difference), difference == 1 ? one : many);
}

std::span<const Holding> holdings() { return table(); }

std::vector<const Holding*> takenBetween(const GameUser& after, const GameUser& now) {
  std::vector<const Holding*> taken;
  for (const Holding& holding : table())
    if (holding.amount(after) < holding.amount(now)) taken.push_back(&holding);
  return taken;
}

std::string figuresOf(const GameUser& record, const std::vector<const Holding*>& alsoShown) {
  std::string figures;
  std::string_view lastGroup;
  for (const Holding& holding : table()) {
    if (!holding.always && std::ranges::find(alsoShown, &holding) == alsoShown.end()) continue;
    const bool joins = holding.sharesLine || (!holding.group.empty() && holding.group == lastGroup);
    if (!figures.empty()) figures += joins ? ", " : "\n";
    if (!joins) figures += holding.group;
    figures += holding.text(record);
    lastGroup = holding.group;
  }
  return figures;
}

namespace {

/// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) list += i + 1 == items.size() ? " and " : ", ";
    list += items[i];
  }
  return list;
}

/// The changes of one way, in the order of the table: the kinds of a group go in brackets after its name.
class Changes {
 public:
  void add(const Holding& holding, long long difference) {
    const std::string change = holding.change(difference);
    if (holding.groupNamed.empty()) {
      items_.push_back(change);
    } else if (!items_.empty() && holding.groupNamed == lastGroup_) {
      items_.back().insert(items_.back().size() - 1, ", " + change);
    } else {
      items_.push_back(fmt::format("{} ({})", holding.groupNamed, change));
    }
    lastGroup_ = holding.groupNamed;
  }
  bool empty() const { return items_.empty(); }
  std::string text() const { return listed(items_); }

 private:
  std::vector<std::string> items_;
  std::string_view lastGroup_;
};

}  // namespace

std::string changeBetween(const GameUser& after, const GameUser& now) {
  Changes taken;
  Changes brought;
  for (const Holding& holding : table()) {
    const long long difference = holding.amount(after) - holding.amount(now);
    if (difference < 0) taken.add(holding, -difference);
    if (difference > 0) brought.add(holding, difference);
  }
  std::string said = "Restoring";
  if (!taken.empty()) said += " takes away " + taken.text();
  if (!taken.empty() && !brought.empty()) said += ", and";
  if (!brought.empty()) said += " brings " + brought.text();
  if (taken.empty() && brought.empty()) said += " changes nothing";
  return said + ".";
}
