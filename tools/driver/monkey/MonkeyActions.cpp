/*
 * Carries out the monkey's actions on whatever the game shows at that moment, from blind taps and
 * right answers to restarts, clock jumps and service faults. An action that finds nothing to work
 * on returns without a note. The others write their note before they act on the game, so the trail
 * already names the one under way when a check throws.
 */
#include <algorithm>

#include "classic/PuzzleScreen.h"
#include "classic/wheel/GameLetter.h"
#include "engine/device/Files.h"
#include "foundation/Analytics.h"
#include "online/FirebaseManager.h"
#include "quote/QuoteScreen.h"
#include "quote/pieces/LetterPlate.h"
#include "services/Faults.h"
#include "tools/driver/QuotePlayer.h"
#include "tools/driver/monkey/Monkey.h"
#include "tools/driver/monkey/WayBack.h"

// A restart may end any frame, so an action keeps no node from one frame to the next.

namespace {

constexpr float hour = 3600;
constexpr float day = 24 * hour;
// In seconds. An entry that stands twice is picked twice as often: 1 s comes up two times in
// seven.
constexpr std::array absences{1.f, 1.f, 40.f, 600.f, 3 * hour, day, 3 * day};
constexpr std::array calendarMoves{hour,    11 * hour, day,   day,  2 * day,
                                   4 * day, 31 * day,  -hour, -day, -9 * day};

constexpr std::array faultSwitches{
    "offline",       "offline", "ads",          "ads.config",   "ads.primary", "ads.primary.show",
    "ads.secondary", "backend", "boards",       "boards.top",   "cloud",       "cloud.download",
    "cloud.upload",  "config",  "consent",      "content",      "core",        "notifications",
    "signin",        "social",  "social.graph", "social.login", "store.init",  "store.purchase"};

// An untapped button with a liking of 20 weighs a thousand times as much as one with 0.02, so a
// mood has its favourites and nearly ignores others.
constexpr std::array likings{0.02f, 0.02f, 1.f, 1.f, 20.f};

constexpr std::array typedTexts{
    "Ann",      "Ann",        "Ann",
    "Bob",      " ",          "<color=red>{}%s",
    "Zoë ✓ 語", "'\";/../\\", "a name that is far too long for any field to hold"};

// The quote's plate goes before the classic wheel. The list is empty when neither is there.
std::vector<GameLetter*> lettersOnShow() {
  if (const QuoteScreen* quote = QuotePlayer::screen(); quote && quote->currentPlate())
    return quote->currentPlate()->gameLetters;
  return Player::screen() ? Player::screen()->wheel->gameLetters : std::vector<GameLetter*>{};
}

}  // namespace

Vec2 Monkey::anySpot() { return Vec2{random_.value(), random_.value()} * world().screenSize(); }

// Chooses among the buttons that can be reached now, or returns null without any. Likings last for
// one mood, but tap counts for the monkey's whole life. With a liking of 1, a button weighs 1/3 at
// first and 1/10 after seven choices.
const Node* Monkey::anyButton() {
  const std::vector<Node*> buttons = driver_.reachableButtons();
  if (buttons.empty()) return nullptr;
  std::vector<float> weights;
  for (const Node* button : buttons) {
    // The liking is drawn even for a button that has one already, and then discarded, so a look
    // takes one draw for each button whether or not it is known.
    const float liking = likings_.try_emplace(button->name, random_.pick(likings)).first->second;
    // Novelty counts, or it would seldom get past the buttons that are always there.
    weights.push_back(liking / static_cast<float>(3 + taps_[button->path()]));
  }
  const Node* const chosen = buttons[drawIndex(weights)];
  ++taps_[chosen->path()];
  return chosen;
}

void Monkey::tapButton() {
  const Node* const button = anyButton();
  if (!button) return;
  note("tap " + button->path());
  driver_.tapAt(Driver::centreOf(*button));
}

void Monkey::tapButtonTwice() {
  const Node* const button = anyButton();
  if (!button) return;
  note("tap twice " + button->path());
  // The second tap goes to the same spot, whatever has opened there in the meantime.
  const Vec2 spot = Driver::centreOf(*button);
  driver_.tapAt(spot);
  driver_.step(random_.range(0, 10));
  driver_.tapAt(spot);
}

// The second choice looks afresh at what can be reached after the first tap, and may fall on the
// same button.
void Monkey::tapTwoButtons() {
  tapButton();
  tapButton();
}

void Monkey::holdButton() {
  const Node* const button = anyButton();
  if (!button) return;
  note("hold " + button->path());
  driver_.press(Driver::centreOf(*button));
  dawdle();
  // Back is pressed while the finger is still down on the button.
  if (random_.chance(0.3f)) pressBack();
  driver_.release();
}

void Monkey::tapSpot() {
  const Vec2 spot = anySpot();
  note(fmt::format("tap at {:.0f}, {:.0f}", spot.x, spot.y));
  driver_.tapAt(spot);
}

void Monkey::drag() {
  const std::vector way{anySpot(), anySpot()};
  note(fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", way[0].x, way[0].y, way[1].x, way[1].y));
  driver_.swipe(way, random_.range(1, 12));
}

void Monkey::turnWheel() {
  note("turn the mouse wheel");
  const Vec2 spot = anySpot();
  driver_.turnWheel(spot, random_.range(-40.f, 40.f));
}

void Monkey::typeText() {
  const Node* const field = driver_.find("field");
  if (!field) return;
  const std::string text = random_.pick(typedTexts);
  note("type " + text);
  driver_.tapAt(Driver::centreOf(*field));
  driver_.type(text);
  if (random_.chance(0.3f))
    driver_.pressKey(random_.chance(0.5f) ? engine::Key::Enter : engine::Key::Backspace);
}

void Monkey::pressBack() {
  note("press back");
  driver_.back();
}

// Needs at least one point, since the slow variant reads the first. That variant, one swipe in
// twenty, presses, moves and releases in separate steps to leave room for an interruption.
void Monkey::swipe(const std::string& what, const std::vector<Vec2>& way) {
  note("swipe " + what);
  if (!random_.chance(0.05f)) return driver_.swipe(way);

  // The finger rests on the last letter while something else happens.
  driver_.press(way.front());
  for (const Vec2 point : way) driver_.moveTo(point);
  if (random_.chance(0.5f)) pause();
  else pressBack();
  dawdle();
  driver_.release();
}

// True means that a swipe was made, not that the game accepted it. A free quote plate is served
// before the classic wheel.
bool Monkey::swipeAnswer() {
  if (QuotePlayer::plateIsFree()) {
    swipe(QuotePlayer::answer(), QuotePlayer::wayOf(QuotePlayer::answer()));
    return true;
  }
  if (!Player::wheelIsFree() || Player::missingWords().empty()) return false;
  const std::string word = random_.pick(Player::missingWords());
  swipe(word, Player::wayOf(word));
  return true;
}

void Monkey::swipeRightWord() { swipeAnswer(); }

void Monkey::swipeExtraWord() {
  if (!Player::wheelIsFree()) return;
  const auto extras = Player::extraWords();
  if (extras.empty()) return;
  const std::string& word = random_.pick(extras);
  swipe("the extra word " + word, Player::wayOf(word));
}

void Monkey::swipeNonsense() {
  const std::vector<GameLetter*> letters = lettersOnShow();
  if (letters.empty()) return;
  // Each point is picked on its own, so a letter may repeat, even twice running.
  std::vector<Vec2> way(random_.range(1, 9));
  std::ranges::generate(way, [&] { return random_.pick(letters)->node().toScreen(); });
  swipe("nonsense", way);
}

void Monkey::solveLevel() {
  // Ends the loop when swipes keep failing to count, because `swipeAnswer` returns true for those
  // as well.
  constexpr int mostWords = 20;
  for (int words = 0; words < mostWords && swipeAnswer(); ++words) driver_.step(random_.range(0, 6));
}

void Monkey::playOn() {
  note("find the way back");
  findWayBack(driver_);
  solveLevel();
}

void Monkey::waitOutVideo() {
  if (!driver_.shows("testVideo")) return;
  note("watch the video");
  driver_.wait(random_.range(2.f, 6.f));
}

void Monkey::pause() {
  const float away = random_.pick(absences);
  note(fmt::format("pause for {} s", away));
  driver_.pause(away);
}

void Monkey::restart() {
  const float away = random_.pick(absences);
  note(fmt::format("restart after {} s", away));
  driver_.restart(away);
}

// Only the clock jumps; unlike `pause`, the game is not sent away meanwhile. Negative moves set it
// back.
void Monkey::moveCalendar() {
  const float move = random_.pick(calendarMoves);
  note(fmt::format("move the calendar by {} h", move / hour));
  world().clock.jump(move);
}

// Three times in ten all faults are lifted. Otherwise one is added or overwritten, so they pile up
// until then: offline followed by a hanging ads gives {"ads": "hang", "offline": true}, in the
// map's order.
void Monkey::switchFault() {
  const std::string name = random_.pick(faultSwitches);
  if (random_.chance(0.3f)) faults_.clear();
  else if (name == "offline") faults_[name] = "true";
  else faults_[name] = random_.chance(0.5f) ? R"("fail")" : R"("hang")";

  std::vector<std::string> members;
  for (const auto& [key, value] : faults_) members.push_back(fmt::format(R"("{}": {})", key, value));
  const std::string document = "{" + engine::join(members, ", ") + "}";
  note("set the faults " + document);
  // Through the file, so that they also hold while the game starts again.
  const auto file = driver_.options().servicesDir / "faults.json";
  engine::writeFileAtomically(file, document);
  // Emptied before loading, so a switch that is no longer in the file does not linger in memory.
  faults() = {};
  faults().load(file);
  // Has to follow the load, since the watchdog reads the switches in force.
  watchdog_.noteFaults();
}

// The frame number serves as the order id, so rewards sent in different frames have different ids.
void Monkey::postMail() {
  note("be sent a reward");
  FirebaseManager::Instance().Distribution_of_rewards =
      fmt::format(R"({{"Bundle_1": {{"order_id": {}, "user_id": "{}", "coin": 500, "hint": 3}}}})",
                  driver_.frames(), TAEvent::DeviceID());
}

void Monkey::draw() {
  note("draw");
  driver_.drawFrame();
}
