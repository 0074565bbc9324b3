#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class GameUser;

/// A thing of value in a player record: progress, goods, an unlock or a tally that the player earned or
/// bought. A restore that would leave less of any of them asks first, and shows the figures.
struct Holding {
  /// Larger is more; a flag counts 1 when held.
  std::function<long long(const GameUser& record)> amount;
  /// The figure as the restore question shows it, the amount in place of "{}"; a flag's text when held.
  std::string shown;
  /// A flag's text when not held; empty for amounts.
  std::string_view notHeld = {};
  /// Shown on every question; the others only when the restore would take some of them.
  bool always = false;
  /// Shown on the line of the one before, after a comma.
  bool sharesLine = false;
  /// Put before the first of a group shown, whose others follow on its line after commas.
  std::string_view group = {};

  std::string text(const GameUser& record) const;
};

/// Every kind, in the order in which the question shows them.
std::span<const Holding> holdings();
/// The kinds of which `after` holds less than `now`.
std::vector<const Holding*> takenBetween(const GameUser& after, const GameUser& now);
/// The record's figures of the kinds shown always and of those given, a line or two to a kind.
std::string figuresOf(const GameUser& record, const std::vector<const Holding*>& alsoShown);
