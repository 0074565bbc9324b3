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
  /// The group as the headline names it, with what changes of its kinds in brackets after it.
  std::string_view groupNamed = {};
  /// What a difference of one and of more is called, as the question's headline names what a restore takes
  /// away or brings; a flag's one name, with no figure.
  std::string one = {};
  std::string many = {};

  std::string text(const GameUser& record) const;
  /// A difference, with its name: "56 levels", "1 coin", "ad-free play".
  std::string change(long long difference) const;
};

/// Every kind, in the order in which the question shows them.
std::span<const Holding> holdings();
/// The kinds of which `after` holds less than `now`.
std::vector<const Holding*> takenBetween(const GameUser& after, const GameUser& now);
/// The record's figures of the kinds shown always and of those given, a line or two to a kind.
std::string figuresOf(const GameUser& record, const std::vector<const Holding*>& alsoShown);
/// By name and figure, what a restore from `now` to `after` would take away, and what it would bring:
/// "Restoring takes away 295 coins and 6 hints, and brings 56 levels."
std::string changeBetween(const GameUser& after, const GameUser& now);
