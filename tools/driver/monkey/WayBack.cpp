/*
 * Taps its way from any screen to a free wheel and swipes missing words there until one counts,
 * with a wait of half a second between tries. While a quote's plate is free, it alternates between
 * tapping onwards and swiping the answer. Buttons with a promising name go first, and among the
 * candidates the one tapped least.
 */
#include "tools/driver/monkey/WayBack.h"

#include <algorithm>
#include <map>

#include "classic/PuzzleScreen.h"
#include "shell/UIControl.h"
#include "tools/driver/QuotePlayer.h"

namespace {

constexpr int frameLimit = 4 * Driver::patience;
constexpr float timeToLook = 0.5f;
/// Looks in a row that find no promising button, after which anything is worth a try.
constexpr int looksBeforeDespair = 12;

bool leadsOn(const Node& button) {
  constexpr std::array names{"close", "ok",    "collect", "continue", "next",
                             "back",  "allow", "cancel",  "getIt",    "play"};
  return std::ranges::find(names, button.name) != names.end();
}

class Search {
 public:
  explicit Search(Driver& driver) : driver_(driver) {}

  /// True once an answer has counted.
  bool advance() {
    if (Player::wheelIsFree()) return swipeAnswer();
    // A quote may have to be solved before it can be left.
    if (QuotePlayer::plateIsFree() && ++looksAtQuote_ % 2 == 0)
      driver_.swipe(QuotePlayer::wayOf(QuotePlayer::answer()), 2);
    else tapOnwards();
    return false;
  }

 private:
  bool swipeAnswer() {
    const auto missing = Player::missingWords();
    if (missing.empty()) return false;
    driver_.swipe(Player::wayOf(missing.front()), 2);
    // The answer has counted if fewer words are missing than before the swipe.
    return Player::screen() && Player::missingWords().size() < missing.size();
  }

  // Eleven looks in a row without a promising button do nothing, which gives transitions time to
  // end. From the twelfth on any button will do, until a promising one resets the count.
  void tapOnwards() {
    std::vector<Node*> buttons = driver_.reachableButtons();
    if (std::ranges::any_of(buttons, [](const Node* button) { return leadsOn(*button); })) {
      std::erase_if(buttons, [](const Node* button) { return !leadsOn(*button); });
      fruitlessLooks_ = 0;
    } else if (++fruitlessLooks_ < looksBeforeDespair) {
      return;
    }
    // Reached only in despair, as a promising look leaves at least one button.
    if (buttons.empty()) return driver_.tapAt(world().screenSize() / 2.f);
    const Node* const leastTried =
        std::ranges::min(buttons, {}, [this](const Node* button) { return taps_[button->path()]; });
    ++taps_[leastTried->path()];
    driver_.tapAt(Driver::centreOf(*leastTried));
  }

  Driver& driver_;
  std::map<std::string, int> taps_;
  int fruitlessLooks_ = 0;
  int looksAtQuote_ = 0;
};

}  // namespace

// Each call starts a new search, so earlier taps do not sway the choice of buttons.
void findWayBack(Driver& driver) {
  const std::int64_t deadline = driver.frames() + frameLimit;
  for (Search search{driver}; !search.advance(); driver.wait(timeToLook))
    if (driver.frames() > deadline)
      throw Stalled{fmt::format("There is no way back to a playable level.\nOpen: {}\n{}",
                                engine::join(ui().UIStack.names(), ", "), driver.describeScreen())};
}
