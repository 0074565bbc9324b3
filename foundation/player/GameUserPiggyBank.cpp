/*
 * Fills the piggy bank up to its capacity and runs the sale clock that starts when it is full.
 * StarPigCountTime is 0 until then, and resetPiggyBank clears it together with the coins, so that
 * the next filling can start a new sale.
 */
#include "foundation/GameUser.h"
#include "foundation/Neighbours.h"
#include "foundation/Saturating.h"
#include "foundation/Utils.h"

int GameUser::addPiggyMoney() {
  addSaturating(piggyBankMoney, piggyBankAddGole);
  piggyBankMoney = std::min(piggyBankMoney, piggyBankMaxValue);
  Save();
  return piggyBankMoney;
}

void GameUser::firstSetPig() {
  piggyBankMoney = 50;
  Save();
}

// Not a plain query: finding the bank full also starts the sale clock and saves.
bool GameUser::CheckBankIsFull() {
  const bool full = piggyBankMoney >= piggyBankMaxValue;
  if (full) addPiggyBankProcess();
  return full;
}

void GameUser::addPiggyBankProcess() {
  const int now = Utils::GetUnixTime();
  if (StarPigCountTime == 0 && piggyBankMoney == piggyBankMaxValue) StarPigCountTime = now;
  // A sale that seems to begin later, since the clock was put back, begins now: it counts down, and lasts no
  // longer than its time.
  StarPigCountTime = std::min(StarPigCountTime, now);
  Save();
}

void GameUser::resetPiggyBank() {
  StarPigCountTime = piggyBankMoney = 0;
  Save();
}

void GameUser::PiggyBanLevelUp() {
  piggyBankLevel = upgradedPiggyBankLevel;
  piggyBankMaxValue = upgradedPiggyBankCapacity;
  piggyBankAddGole = testPiggyTime ? 125 : 100;
  Save();
}

std::optional<int> GameUser::piggyBankShown() {
  // A lapsed sale empties the bank, so 0 is returned; a bank still on sale gives nullopt.
  if (CheckBankIsFull() && neighbours::piggySaleLapsed()) resetPiggyBank();
  if (piggyBankMoney >= piggyBankMaxValue) return std::nullopt;
  return piggyBankMoney;
}

void GameUser::textPiggyTimeMoney() {
  piggyBankAddGole = 175;
  firsgShowPiggyBankIndex = 32;
  Save();
}

bool GameUser::isFirstShowPiggyBank(int level) {
  // Winning level 31 brings progress to 32, so with that index only level 31 passes. Clearing the
  // flag below makes the answer true once.
  if (!IntroducePiggyBank || firsgShowPiggyBankIndex != levelProcress || level + 1 != levelProcress)
    return false;
  IntroducePiggyBank = false;
  Save();
  return true;
}

bool GameUser::PiggyBankShow(int level) const {
  return ShowPiggyBank && levelProcress >= firsgShowPiggyBankIndex && level + 1 == levelProcress;
}
