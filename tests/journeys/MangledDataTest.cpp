/*
 * Damages the stored record, the other records, the data files or the backup, and then walks
 * through the screens and wins two levels. The fixture first fills the store through ordinary
 * play, each test spoils one source with the seeded mangler, and expectAPlayableGame starts the
 * game over on the result. Most tests assert little themselves: a wait or tap that cannot be
 * fulfilled is what reveals a broken game.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <nlohmann/json.hpp>

#include "engine/device/Files.h"
#include "foundation/Storage.h"
#include "services/local/backend/LocalBackend.h"
#include "tests/support/Game.h"
#include "tools/driver/OnlinePlay.h"
#include "tools/driver/Player.h"
#include "tools/driver/QuotePlayer.h"
#include "tools/driver/Shopping.h"

// Whatever reaches the game from its store or from outside is damaged at random, and the game must still
// start, open its screens and let levels be won. --gtest_random_seed=N tries other damage.

using Json = nlohmann::ordered_json;

namespace {

class Mangler {
 public:
  explicit Mangler(int seed) : random_(static_cast<std::uint64_t>(seed)) {}

  /// JSON mostly stays JSON, since a text that does not parse gets no further than the parser.
  std::string operator()(const std::string& text) {
    // Without exceptions, a text that does not parse yields a discarded value, which is not
    // structured. Plain text and lone scalars are therefore garbled as text, as is one structured
    // document in ten.
    Json document = Json::parse(text, nullptr, false);
    if (!document.is_structured() || random_.chance(0.1f)) return garbled(text);
    spoil(document);
    // Garbled strings may hold bytes that are not UTF-8, on which a strict dump would throw. The
    // replace handler writes a substitute character instead.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  void files(const std::filesystem::path& folder) {
    // Directory iteration has no fixed order, so the paths are sorted to give the same seed the
    // same damage. The list is also complete before the first file is rewritten.
    std::set<std::filesystem::path> sorted{std::filesystem::recursive_directory_iterator{folder}, {}};
    for (const auto& file : sorted) {
      const bool isData = !engine::contains(file.extension().string(), "db") && is_regular_file(file);
      if (isData && random_.chance(0.5f)) engine::writeFileAtomically(file, (*this)(*engine::readFile(file)));
    }
  }

 private:
  void spoil(Json& container) {
    // Small containers get a higher share, so that they are not mostly spared: one entry gives
    // 1/2, three give 1/4, and from four on it stays at 1/5.
    const float share = std::max(0.2f, 1.f / static_cast<float>(container.size() + 1));
    for (Json& value : container) {
      if (value.is_structured() && !value.empty() && random_.chance(0.8f)) spoil(value);
      else if (value.is_string() && random_.chance(0.5f)) value = (*this)(value.get<std::string>());
      else if (random_.chance(share)) value = substituteFor(value);
    }
  }

  Json substituteFor(const Json& value) {
    static const Json numbers = {-1, 0, 1, 3, 9, 500, 99'999, -99'999, INT_MAX, INT_MIN, 1e30};
    static const Json anything =
        Json::parse(R"([null, true, "", "?", {}, [], [-1, 99999], [0, 0, 0], ["A", ""]])");
    if (value.is_boolean()) return !value.get<bool>();
    return random_.pick(value.is_number() && random_.chance(0.9f) ? numbers : anything);
  }

  std::string garbled(std::string text) {
    static constexpr std::array scraps{"", ";", "=", ",", "-", "0", "99999999999", "\n", "\xFF", "../"};
    // The length is read anew at each call, as earlier replacements change it. A position equal to
    // the length is still valid: substr then keeps everything and replace appends.
    const auto somewhere = [&] {
      return static_cast<std::size_t>(random_.range(0, static_cast<int>(text.size())));
    };
    if (random_.chance(0.3f)) return text.substr(0, somewhere());
    // An empty scrap deletes a character: "abc" at position 1 becomes "ac", while "0" there makes
    // it "a0c".
    for (int left = random_.range(1, 4); left > 0; --left) text.replace(somewhere(), 1, random_.pick(scraps));
    return text;
  }

  engine::Random random_;
};

class MangledData : public testing::TestWithParam<int> {
 protected:
  /// Leaves a little of everything in the store: an order, a win, and half a level.
  MangledData() {
    player.tap("top/shop");
    askFor(game, "vantory_0001");
    pay(game);
    collect(game);
    player.playLevels();
    player.swipe(Player::missingWords().front());
    game.restart();
  }

  void visit(std::initializer_list<std::string_view> way) {
    for (const std::string_view button : way) {
      // A button that is absent counts as settled and is skipped, since damage may have locked its
      // feature. One that is shown but cannot be tapped is waited for.
      player.waitUntil([&] { return !game.shows(button) || game.canTap(button); }, button);
      if (game.shows(button)) game.tap(button);
      game.wait(1);
    }
    game.restart();
  }

  /// The last level of the catalogue leads home instead of on, so each win is followed by a restart.
  void expectAPlayableGame() {
    game.kill();
    for (const auto way : {"home/map", "home/profile", "home/race", "home/eventButton", "home/dailyGift"})
      visit({way});
    visit({"home/rank", "rankedList/live"});
    visit({"home/quoteEntry"});
    for (int win = 0; win < 2; ++win) {
      player.solve();
      player.awaitVictory();
      game.restart();
    }
  }

  // Members are initialised in this order, so the seed must stand before the mangler that takes
  // it. Parameter 2 with random seed 7 gives 7002, and thus the four parameters never share a seed
  // between runs.
  int seed = GetParam() + 1000 * GTEST_FLAG_GET(random_seed);
  Mangler mangle{seed};
  Game game{afterQuotes(6, 32, {.clock = GetParam() % 2 == 0 ? day::race : day::butterflies})};
  Player player{game};
};

TEST_P(MangledData, InThePlayerRecord) {
  Storage::WriteConfig("useInfo", mangle(GameUser::GetMyDataWithJson()));
  world().store.flush();
  expectAPlayableGame();
}

TEST_P(MangledData, InTheOtherStoredRecords) {
  const int won = user().levelProcress;
  engine::Store& store = world().store;
  // The player's record is spared, which is why this test alone can demand that both wins count on
  // top of the old progress.
  for (const std::string& key : store.keys())
    if (!key.starts_with("key_useInfo")) store.setString(key, mangle(store.getString(key)));
  store.flush();
  expectAPlayableGame();
  EXPECT_GE(user().levelProcress, won + 2);
}

TEST_P(MangledData, InRemoteValuesAndDownloads) {
  mangle.files(game.options().device.dataDir);
  expectAPlayableGame();
}

TEST_P(MangledData, InTheBackup) {
  player.waitUntil([this] { return game.canTap("home/play"); }, "the home screen");
  onlinePlay::signIn(game, "Ann");
  game.tap("options/upload");
  game.wait(2);
  for (const char* column : {"content", "metadata"}) {
    SQLite::Database& backend = service<LocalBackend>().database();
    SQLite::Statement damage{backend, fmt::format("UPDATE objects SET {} = ?", column)};
    damage.bind(1, mangle(backend.execAndGet(fmt::format("SELECT {} FROM objects", column)).getString()));
    // The update names no row, so this also proves that the backup consists of exactly one object.
    ASSERT_EQ(damage.exec(), 1);
  }
  game.tap("options/download");
  game.wait(5);
  expectAPlayableGame();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MangledData, testing::Range(0, 4));

}  // namespace
