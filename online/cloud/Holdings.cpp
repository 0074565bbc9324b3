#include "online/cloud/Holdings.h"

#include "foundation/GameUser.h"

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

// Not listed: titles, which follow from the brilliance; inks, which the order log unlocks again at each
// start; and the tallies that the player never sees, such as days logged in, which the day's automatic backup
// takes before that day is counted, so that each restore of it would ask.
const Holding table[] = {
    {levelOf, "LEVEL {}", {}, true},
    {amountOf<&GameUser::Brilliance>, "{} brilliance", {}, true},
    {amountOf<&GameUser::GameMoney>, "{} coins", {}, true},
    {amountOf<&GameUser::promoteTip>, "{} hints", {}, true},
    {amountOf<&GameUser::promoteHummer>, "{} hammers", {}, true, true},
    {amountOf<&GameUser::promoteRocket>, "{} rockets", {}, true},
    {amountOf<&GameUser::promotebEE>, "{} bees", {}, true, true},
    {amountOf<&GameUser::quoteLevelProcess>, "Quotes solved: {}"},
    {amountOf<&GameUser::quoteTips>, "Quote hints: {}"},
    {amountOf<&GameUser::removeAD>, "No ads", "With ads"},
    {amountOf<&GameUser::piggyBankMoney>, "Piggy bank: {} coins"},
    {amountOf<&GameUser::InActivityCollectPupa>, "Pupas: {}"},
    {butterfliesOf, "Butterflies: {}"},
};

}  // namespace

std::string Holding::text(const GameUser& record) const {
  const long long held = amount(record);
  if (!notHeld.empty()) return std::string(held > 0 ? shown : notHeld);
  return fmt::format(fmt::runtime(shown), engine::withThousands(held));
}

std::span<const Holding> holdings() { return table; }

std::vector<const Holding*> takenBetween(const GameUser& after, const GameUser& now) {
  std::vector<const Holding*> taken;
  for (const Holding& holding : table)
    if (holding.amount(after) < holding.amount(now)) taken.push_back(&holding);
  return taken;
}

std::string figuresOf(const GameUser& record, const std::vector<const Holding*>& alsoShown) {
  std::string figures;
  for (const Holding& holding : table) {
    if (!holding.always && std::ranges::find(alsoShown, &holding) == alsoShown.end()) continue;
    if (!figures.empty()) figures += holding.sharesLine ? ", " : "\n";
    figures += holding.text(record);
  }
  return figures;
}
