/*
 * Puts values into a Store and checks what survives a restart, a full disk, a damaged file or a
 * kill. Changes wait in memory until a flush, a commit, enough ticks or the end of the store
 * writes them to an SQLite file. Tests therefore compare two views: what the store answers and
 * what a separate connection finds in the file. The later ones also cover how unreadable files and
 * refused texts are kept in numbered places.
 */
#include "engine/device/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <thread>

#include "engine/device/Failure.h"
#include "engine/device/Files.h"
#include "engine/device/Log.h"
#include "engine/device/SetAside.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StoreTest : public testing::Test {
 protected:
  /// What the file holds at this moment, whatever the store remembers.
  std::string onDisk(const std::string& key) const {
    // A connection of its own sees only what has been committed. A missing row gives "(none)",
    // which keeps it apart from an empty value.
    SQLite::Database database(file.native());
    SQLite::Statement row(database, "SELECT value FROM kv WHERE key = ?");
    row.bind(1, key);
    return row.executeStep() ? row.getColumn(0).getString() : "(none)";
  }

  static void runOneSecond(Store& store) {
    for (int frame = 0; frame < 60; ++frame) store.tick(1.F / 60);
  }

  // The folder must be declared first, because the path below is made from it.
  TempDir folder;
  const std::filesystem::path file = folder / "store.db";
};

TEST_F(StoreTest, ValuesComeBackExactlyAfterARestart) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string awkward("it's\0\xFF\n", 7);
  {
    Store store(folder.path());
    store.setString("gone", "soon");
    // With the value in the file already, the erase has to remove a row and not just drop a
    // waiting change.
    store.flush();
    store.erase("gone");
    store.setString("awkward", awkward);
    store.setString("empty", "");
    store.setInt("int", -2'000'000'000);
    store.setFloat("float", 1.F / 3);
  }
  const Store store(folder.path());
  EXPECT_THAT(store.keys(), ElementsAre("awkward", "empty", "float", "int"));
  EXPECT_EQ(store.getString("awkward"), awkward);
  EXPECT_EQ(store.getString("empty", "fallback"), "");
  EXPECT_EQ(store.getInt("int"), -2'000'000'000);
  EXPECT_EQ(store.getFloat("float"), 1.F / 3);
  // A value that is no number gives the fallback, while an empty string above counts as a value.
  EXPECT_EQ(store.getInt("awkward", 7), 7);
}

TEST_F(StoreTest, ChangesReachTheFileWithinASecondEvenIfTheyNeverStop) {
  Store store(folder.path());
  store.setInt("level", 2);
  store.tick(1.F / 60);
  EXPECT_EQ(onDisk("level"), "(none)");
  // With the tick above these make 60, one second in all. Each frame brings a new change, so a
  // delay that began again at every change would never run out.
  for (int frame = 1; frame < 60; ++frame) {
    store.setInt("frame", frame);
    store.tick(1.F / 60);
  }
  EXPECT_EQ(onDisk("level"), "2");
}

TEST_F(StoreTest, SealingKeepsEarlierChangesAndIgnoresLaterOnes) {
  {
    Store store(folder.path());
    store.setInt("old", 1);
    store.flush();
    // The old value is in the file already, so the clear has to reach the file too.
    store.clear();
    store.setInt("restored", 2);
    store.seal();
    store.setInt("restored", 3);
    store.clear();
  }
  EXPECT_EQ(onDisk("old"), "(none)");
  EXPECT_EQ(onDisk("restored"), "2");
}

TEST_F(StoreTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
  Store store(folder.path());
  store.setInt("coins", 100);
  store.flush();

  expectLoggedError("Cannot write the store");
  const log::Capture log;
  store.setInt("coins", 250);
  bool flushed = true;
  {
    const FullDisk full;
    flushed = store.flush();
    // The store tries again during this second, but the same failure must not be logged twice.
    runOneSecond(store);
  }
  EXPECT_FALSE(flushed);
  EXPECT_EQ(log.errors().size(), 1U);
  EXPECT_EQ(onDisk("coins"), "100");

  // Nothing is set again here: the 250 that could not be written was still waiting.
  runOneSecond(store);
  EXPECT_EQ(onDisk("coins"), "250");
}

TEST_F(StoreTest, ACommitThatCannotBeWrittenLeavesNoneOfItsChanges) {
  Store store(folder.path());
  store.setInt("coins", 100);
  store.setInt("hints", 2);
  store.flush();
  store.setInt("bees", 5);  // Waiting for the next write, which it shares with the commit.

  expectLoggedError("Cannot write the store");
  bool committed = true;
  {
    const FullDisk full;
    committed = store.commit([&store] {
      store.setInt("coins", 1440);
      store.erase("hints");
      store.setString("order", "a");
    });
  }
  EXPECT_FALSE(committed);
  // The failed commit is undone in memory as well: the erased hints are back and the order is
  // gone. The bees were set before it, so they stay and reach the file with the next write.
  EXPECT_THAT(store.keys(), ElementsAre("bees", "coins", "hints"));
  EXPECT_EQ(store.getInt("coins"), 100);
  runOneSecond(store);
  EXPECT_EQ(std::tuple(onDisk("coins"), onDisk("hints"), onDisk("order"), onDisk("bees")),
            std::tuple("100", "2", "(none)", "5"));

  EXPECT_TRUE(store.commit([&store] { store.setString("order", "a"); }));
  // A commit is in the file when it returns, without a tick.
  EXPECT_EQ(onDisk("order"), "a");
}

TEST_F(StoreTest, UnreadableFilesAreMovedAsideUntouched) {
  // The temporary store ends with this statement, so the file is complete when it is read. The
  // long record makes it large enough that the cut and the overwritten stretch below leave its
  // start intact.
  Store(folder.path()).setString("record", std::string(50'000, 'x'));
  const std::string sound = *readFile(file);
  std::vector<std::string> ruins{"This is no database, though it is long enough to hold a header.",
                                 sound.substr(0, sound.size() / 2),
                                 std::string(sound).replace(4096, 4096, 4096, '\xAA')};
  for (int i = 0; i < 4; ++i) ruins.push_back(fmt::format("No database either, the {}th of its kind", i));
  for (const std::string& ruin : ruins) {
    writeFileAtomically(file, ruin);
    Store store(folder.path());
    EXPECT_THAT(store.keys(), ElementsAre());
    store.setInt("level", 1);
    EXPECT_TRUE(store.flush());
  }
  // The five latest are kept, oldest first.
  for (std::size_t slot = 1; slot <= 5; ++slot) {
    // Seven ruins went through five places, so the first two are gone and place 1 holds ruins[2].
    EXPECT_TRUE(readFile(folder / fmt::format("store.db.unreadable-{}", slot)) == ruins[slot + 1]) << slot;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "store.db.unreadable-6"));
}

TEST_F(StoreTest, RefusedTextsKeepTheirOwnPlaces) {
  Store store(folder.path());
  for (int i = 1; i <= 7; ++i) setAsideText(store, "refused", fmt::format("text {}", i));
  // Texts 1 and 2 have been dropped, so text 5 stands in place 3. Offered again, it is found there
  // and takes no second place.
  EXPECT_EQ(setAsideText(store, "refused", "text 5"), "refused_3") << "one that is kept already";
  EXPECT_THAT(store.keys(), ElementsAre("refused", "refused_2", "refused_3", "refused_4", "refused_5"));
  for (int slot = 1; slot <= 5; ++slot)
    EXPECT_EQ(store.getString(slot == 1 ? "refused" : fmt::format("refused_{}", slot)),
              fmt::format("text {}", slot + 2));
}

TEST_F(StoreTest, WhatIsSetAsideKeepsTheOrderOfAgeAcrossAGap) {
  // The store's keys and a folder's files, from the oldest; each kind loses its second piece by hand.
  Store store(folder.path());
  const auto keyOf = [](int slot) {
    return slot == 1 ? std::string{"refused"} : fmt::format("refused_{}", slot);
  };
  const auto fileOf = [this](int slot) { return folder / fmt::format("ledger.unreadable-{}", slot); };
  const auto setAside = [&](int piece) {
    setAsideText(store, "refused", fmt::format("text {}", piece));
    writeFileAtomically(folder / "ledger", fmt::format("text {}", piece));
    moveFileAside(folder / "ledger");
  };
  const auto kept = [&] {
    std::vector<std::pair<std::string, std::string>> pieces;
    // One place more than the five in use is read, to show that nothing spills over.
    for (int slot = 1; slot <= 6; ++slot) {
      pieces.emplace_back(store.has(keyOf(slot)) ? store.getString(keyOf(slot)) : "",
                          readFile(fileOf(slot)).value_or(""));
    }
    return pieces;
  };
  using Kept = std::vector<std::pair<std::string, std::string>>;
  const auto both = [](const char* text) { return std::pair<std::string, std::string>{text, text}; };
  for (int piece = 1; piece <= 3; ++piece) setAside(piece);
  store.erase(keyOf(2));
  std::filesystem::remove(fileOf(2));

  // The new piece goes behind the latest and not into the gap, where it would pass for older than
  // the third.
  setAside(4);
  EXPECT_EQ(kept(), (Kept{both("text 1"), {}, both("text 3"), both("text 4"), {}, {}}));
  setAside(5);
  // Place 5 is taken by now, so the gap is closed and nothing is lost. The seventh piece finds no
  // gap, and the oldest gives way.
  setAside(6);
  EXPECT_EQ(kept(),
            (Kept{both("text 1"), both("text 3"), both("text 4"), both("text 5"), both("text 6"), {}}));
  setAside(7);
  EXPECT_EQ(kept(),
            (Kept{both("text 3"), both("text 4"), both("text 5"), both("text 6"), both("text 7"), {}}));
}

TEST_F(StoreTest, AFullDiskAtTheStartDoesNotCostAGoodFile) {
  Store(folder.path()).setInt("level", 40);
  {
    const FullDisk full;
    // Taken for damage, the failure would get the good file moved aside and the level lost, so the
    // store must refuse to start.
    EXPECT_THROW(Store{folder.path()}, FatalError);
  }
  EXPECT_EQ(Store(folder.path()).getInt("level"), 40);
}

TEST_F(StoreTest, ASecondCopyIsTurnedAway) {
  const Store first(folder.path());
  EXPECT_THAT([&] { Store{folder.path()}; }, ThrowsMessage<FatalError>(HasSubstr("already running")));
}

// The record follows from its turn, so a file that mixes two writes shows: neighbouring turns have
// different letters.
std::string recordOf(int turn) { return std::string(30'000, static_cast<char>('a' + turn % 26)); }

/// Alternates between the two ways of writing, and tells `progress` once the first turn is on the disk.
[[noreturn]] void writeForever(const std::filesystem::path& folder, int progress) {
  Store store(folder);
  const int first = store.getInt("turn") + 1;
  for (int turn = first;; ++turn) {
    store.setString("record", recordOf(turn));
    store.setInt("turn", turn);
    if (turn % 2 == 0) store.flush();
    else store.tick(1);
    if (turn == first) close(progress);
  }
}

TEST_F(StoreTest, AKillAtAnyInstantLeavesAWholeWrite) {
  int lastTurn = 0;
  for (int attempt = 0; attempt < 20; ++attempt) {
    std::array<int, 2> progress{};
    ASSERT_EQ(pipe(progress.data()), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) writeForever(folder.path(), progress[1]);
    // The read below returns 0 only when no writing end is open any more, so the parent gives up
    // its own and the child's close becomes the signal.
    close(progress[1]);
    char nothing = 0;
    EXPECT_EQ(read(progress[0], &nothing, 1), 0);
    close(progress[0]);
    // The wait grows from 0 to about 7 ms over the attempts, so that the kills fall at different
    // points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(attempt * 370));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    // This store closes at the end of the round, before the next writer opens the folder, or that
    // one would be turned away as a second copy.
    const Store store(folder.path());
    const int turn = store.getInt("turn");
    // At least the writer's first turn was on the disk before the kill, so the number must have
    // grown in each round.
    ASSERT_GT(turn, std::exchange(lastTurn, turn));
    ASSERT_TRUE(store.getString("record") == recordOf(turn));
  }
}

}  // namespace
}  // namespace engine
