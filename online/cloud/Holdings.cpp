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

// Not listed: titles, which follow from the brilliance; inks, which the order log unlocks again at each
// start; and the tallies that the player never sees, such as days logged in, which the day's automatic backup
// takes before that day is counted, so that each restore of it would ask.
std::vector<Holding> makeTable() {
  std::vector<Holding> table{{levelOf, "LEVEL {}", {}, true},
                             {amountOf<&GameUser::Brilliance>, "{} brilliance", {}, true}};
  // The goods: coins alone, then two kinds to a line.
  const auto kinds = Driftwick::goodsKinds();
  for (std::size_t i = 0; i < kinds.size(); ++i)
    table.push_back({amountIn(kinds[i].held), figureOf(kinds[i]), {}, true, i > 0 && i % 2 == 0});
  const Holding shownWhenTaken[] = {
      {amountOf<&GameUser::quoteLevelProcess>, "Quotes solved: {}"},
      {amountOf<&GameUser::quoteTips>, "Quote hints: {}"},
      {amountOf<&GameUser::removeAD>, "No ads", "With ads"},
      {amountOf<&GameUser::piggyBankMoney>, "Piggy bank: {} coins"},
      {amountOf<&GameUser::InActivityCollectPupa>, "Pupas: {}"},
      {butterfliesOf, "Butterflies: {}"},
  };
  table.insert(table.end(), std::begin(shownWhenTaken), std::end(shownWhenTaken));
  // Settled and not yet collected. The device keeps its race, which does not pay again.
  for (const auto& kind : kinds)
    table.push_back({amountIn(kind.racePrize), figureOf(kind), {}, false, false, "Race prize: "});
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
