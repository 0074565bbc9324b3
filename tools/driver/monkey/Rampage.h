#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

class Monkey;

/// Lets a `Monkey` loose on one new installation after another. Each such round has a player of another
/// stage of the game, and depends on nothing but the seed and its number.
class Rampage {
 public:
  static constexpr std::int64_t framesPerRound = 15'000;

  /// The rounds keep their data below `folder`.
  Rampage(std::uint64_t seed, std::filesystem::path folder) : seed_(seed), folder_(std::move(folder)) {}

  /// Plays at least that many frames. A failure is thrown as `Broken`, with `whereabouts` in its text.
  void run(std::int64_t frames, int firstRound = 0, std::int64_t roundLength = framesPerRound);
  /// How to get here again, and the last actions.
  std::string whereabouts() const;

  std::int64_t frames() const { return frames_; }
  /// By each screen's name, in how many rounds it showed.
  const std::map<std::string, int>& screens() const { return screens_; }

 private:
  void playRound(std::int64_t frames);

  std::uint64_t seed_;
  std::filesystem::path folder_;
  int round_ = 0;
  const Monkey* monkey_ = nullptr;
  std::int64_t frames_ = 0;
  std::map<std::string, int> screens_;
};
