/*
 * Checks that the player's record, the settings and the older records of both survive being
 * stored, read back, damaged, migrated and restored from the cloud. A test plants text in the
 * store, either through Storage or directly, has the owner read it, and compares the result as
 * JSON or as exact text. Objects that have already read their data keep it in memory, so a restart
 * comes between planting and reading where an instance is in use.
 */
#include <nlohmann/json.hpp>

#include "foundation/DataSetting.h"
#include "foundation/GameSaveData.h"
#include "foundation/GameUser.h"
#include "foundation/Storage.h"
#include "foundation/Utils.h"
#include "foundation/hollowmere/DataSetting.h"
#include "foundation/hollowmere/DataUser.h"
#include "tests/foundation/FoundationTest.h"
#include "tools/driver/Start.h"

namespace {

using Json = nlohmann::ordered_json;

class RecordStore : public FoundationTest {
 protected:
  static Json record() { return Json::parse(GameUser::GetMyDataWithJson()); }
  // Stores the text the way the game does and reads it at once; the result tells whether the
  // record was accepted. Planting with setString instead bypasses WriteConfig.
  static bool load(std::string_view text) {
    Storage::WriteConfig("useInfo", text);
    return GameUser::ReadFromLocal();
  }
};

/// Another value of the same type.
Json changed(const std::string& name, const Json& value, int salt) {
  if (value.is_boolean()) return !value.get<bool>();
  // Must come before the check for numbers, which would give these members a whole number and
  // leave their fractions untested.
  if (name.starts_with("adValue")) return salt + 0.1;
  if (value.is_number()) return salt;
  // Quotes, a line break and a letter outside ASCII show that text is escaped and read back
  // unchanged.
  if (value.is_string()) return "é \"quoted\",\n" + name;
  if (value.is_object()) return {{"x", 1.5}, {"y", salt}};
  if (name == "special") return Json::array({{{"x", 2}, {"y", 3}}});
  if (name.ends_with("Name") || name == "saveAnswer" || name == "Extra" || name == "loginDates" ||
      name == "grantedOrders")
    return Json::array({name, ""});
  // A filled list keeps its length and an empty one gets three entries.
  return std::vector<int>(value.empty() ? 3 : value.size(), salt);
}

TEST_F(RecordStore, EveryMemberSurvivesARestartInOrder) {
  Json edited = record();
  // The count and the two outer keys pin the stored layout, so adding a member means changing them
  // here. The order counts as well, because ordered_json keeps it and the texts are compared
  // below.
  ASSERT_EQ(edited.size(), 280U);
  EXPECT_EQ(edited.begin().key(), "lastLifeRecoverTime");
  EXPECT_EQ(std::prev(edited.end()).key(), "periodsReached");
  EXPECT_EQ(edited["gift"].dump(), R"({"x":-1,"y":-1})");
  EXPECT_EQ(edited["quoteAdInterval"].dump(), "[4,3,3,4]");

  // The salt rises with each member, 1001, 1002 and so on, so two integer members that swapped
  // places would show. The version stays as it is because it decides which migrations run on
  // loading.
  for (int salt = 1000; auto& member : edited.items())
    if (member.key() != "version") member.value() = changed(member.key(), member.value(), ++salt);
  user() = GameUser::fromJson(edited.dump()).value();
  GameUser::Save();
  restart();

  EXPECT_TRUE(GameUser::ReadFromLocal());
  EXPECT_EQ(record().dump(), edited.dump());
}

TEST_F(RecordStore, MissingMistypedAndUnknownMembersLeaveTheDefaults) {
  // Of these members just levelProcress can be used. 3000000000 does not fit an int, 1e300 does
  // not fit a float, and the others have the wrong type, an unfit list or an unknown name.
  ASSERT_TRUE(load(R"({"levelProcress": 7, "GameMoney": "lots", "promoteTip": 3000000000, "needGuide": 0,
                       "userName": null, "quoteAdInterval": [], "saveTip": [1, "x"], "adValue": 1e300, "new": 1})"));
  Json loaded = record();
  // The expected record is built from the defaults by hand, so a member that took a bad value
  // shows up wherever it is.
  user() = GameUser{};
  user().levelProcress = 7;
  user().grantedOrders.emplace();  // A record of an earlier release holds what was collected here: nothing.
  EXPECT_EQ(loaded, record());
}

TEST_F(RecordStore, ARefusedRecordIsIgnoredButKept) {
  EXPECT_FALSE(GameUser::ReadFromLocal());
  EXPECT_THAT(world().store.keys(), testing::IsEmpty());

  GameUser::Save();
  // The changed text goes straight into the store, past WriteConfig, so it is well-formed JSON
  // that the game did not write itself.
  const std::string forged = engine::replaceAll(GameUser::GetMyDataWithJson(), "Money\":200", "Money\":900");
  world().store.setString("key_useInfo", forged);
  EXPECT_FALSE(GameUser::ReadFromLocal());
  EXPECT_EQ(user().GameMoney, 200);
  // Saving over a refused record must not lose it: the text has moved to a key of its own.
  GameUser::Save();
  EXPECT_EQ(world().store.getString("key_useInfo_refused"), forged);

  // Each refusal keeps its own text, and a text that is kept already takes no second place.
  for (const char* broken : {R"({"GameMoney": 5)", "[]", "[]"}) EXPECT_FALSE(load(broken));
  EXPECT_EQ(world().store.getString("key_useInfo_refused"), forged);
  EXPECT_EQ(world().store.getString("key_useInfo_refused_2"), R"({"GameMoney": 5)");
  EXPECT_EQ(world().store.getString("key_useInfo_refused_3"), "[]");
  EXPECT_FALSE(world().store.has("key_useInfo_refused_4"));
}

TEST_F(RecordStore, Migrates) {
  // Pairs of a stored record and the members to find after loading; members not named are not
  // compared. Neighbouring versions such as 126218 and 126219, or 130218 and 130219, mark where a
  // migration stops applying. The first case gains 800 coins, while the same version at level 601
  // keeps the default of 200.
  const std::pair<const char*, const char*> cases[]{
      {R"({"version":126218, "levelProcress":500, "GameMoney":1000, "haveData":true})",
       R"({"GameMoney":1800, "firstShowAllPromote":true, "testPiggyTime":false, "haveData":false,
           "isShowAvaterandRank":true, "firsgShowPiggyBankIndex":506, "version":150218})"},
      {R"({"version":126218, "levelProcress":601})", R"({"GameMoney":200})"},
      {R"({"version":126219, "levelProcress":500})", R"({"GameMoney":200, "testPiggyTime":false})"},
      {R"({"version":130218})", R"({"firstShowAllPromote":true, "testPiggyTime":true})"},
      {R"({"version":130219})", R"({"firstShowAllPromote":false})"},
      {R"({"version":149218, "Brilliance":100, "quoteLevelsAllChapterCount":9})",
       R"({"firstShowTitle":true, "quoteLevelsAllChapterCount":251})"},
      {R"({"version":149218, "Brilliance":99, "firstShowTitle":true})", R"({"firstShowTitle":false})"},
      {R"({"version":140000, "levelProcress":58})", R"({"firsgShowPiggyBankIndex":90})"},
      {R"({"version":160000, "gardenNextButterId":1})",
       R"({"firstGuideToButterUI":false, "version":150218})"},
      {R"({"GameMoney":-2147483648, "haveData":true})", R"({"GameMoney":2147483647, "haveData":true})"},
  };
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    load(stored);
    const Json migrated = record();
    const Json wanted = Json::parse(expected);
    for (const auto& member : wanted.items())
      EXPECT_EQ(migrated[member.key()], member.value()) << member.key();
    // Reading once more must change nothing: the first case stays at 1800 coins and does not gain
    // another 800.
    GameUser::ReadFromLocal();
    EXPECT_EQ(record(), migrated);
  }
}

TEST_F(RecordStore, ACloudRestoreKeepsTheLocalRace) {
  user().spellScore = 40;
  user().promoteTip = 9;
  // A reply that is no record is refused before it touches anything, so the 9 hints stay.
  EXPECT_FALSE(user().SetMyInstance("<html>"));
  EXPECT_EQ(user().promoteTip, 9);

  // The cloud's record replaces the local one whole: promoteTip is missing from it and falls back
  // to 2, not 9. The race's score is the exception and stays at the local 40, even though the
  // cloud has 7.
  EXPECT_TRUE(user().SetMyInstance(R"({"levelProcress": 300, "spellScore": 7})"));
  restart();
  InitScript::InitAll();
  EXPECT_EQ(user().levelProcress, 300);
  EXPECT_EQ(user().promoteTip, 2);
  EXPECT_EQ(user().spellScore, 40);
}

TEST_F(RecordStore, SavingLeavesTheDiskAloneUntilTheStoreIsWritten) {
  GameUser& player = user();
  makeLongStanding(player);
  // The log beside the database is read too, because a write can land there while the main file
  // stays the same.
  const auto onDisk = [&] {
    return std::pair{engine::readFile(dataDir / "store.db"), engine::readFile(dataDir / "store.db-wal")};
  };
  const auto before = onDisk();
  for (int i = 0; i < 20; ++i) {
    ++player.GameMoney;
    GameUser::Save();
  }
  // Compared inside EXPECT_TRUE so that a failure does not print both files.
  EXPECT_TRUE(onDisk() == before);
  Storage::SaveConfig();
  EXPECT_FALSE(onDisk() == before);
}

TEST_F(RecordStore, SettingsForgiveWhatIsStored) {
  // A volume of 7 is out of range and reads as 1. Setting one value then writes the whole record,
  // including members that the stored text lacked.
  world().store.setString("DataSettingSave", R"({"music": false, "MusicValue": 7})");
  EXPECT_FALSE(DataSetting::Instance().GetMusic());
  EXPECT_EQ(DataSetting::Instance().getMusicValue(), 1);
  DataSetting::Instance().setSoundValue(0.25f);
  EXPECT_EQ(GameSaveData::Instance().GetData("DataSettingSave"),
            R"({"sound":true,"music":false,"notification":true,"MusicValue":1,"SoundValue":0.25})");

  world().store.setString("DataSettingSave", "{oops");
  // The settings were read above, so a restart is needed before they see the new text.
  restart();
  EXPECT_TRUE(DataSetting::Instance().GetMusic());
  DataSetting::Instance().SetMusic(false);
  EXPECT_EQ(world().store.getString("DataSettingSave_unreadable"), "{oops") << "the save does not replace it";
}

TEST_F(RecordStore, TheOlderSettingsAndPlayerRecordsKeepTheirStoredForms) {
  EXPECT_EQ(Hollowmere::DataUser::Instance().data().coins, 20000);
  // The first use already stores a new player. The time can be compared exactly because it comes
  // from the same clock.
  EXPECT_EQ(
      GameSaveData::Instance().GetData("DataUserSave"),
      fmt::format(R"({{"firstLoginTime":{},"stars":0,"coins":20000,"version":5}})", Utils::GetTimeStamp()));
  const std::string played = R"({"firstLoginTime":7,"stars":3,"coins":5,"version":5})";
  world().store.setString("DataUserSave", played);
  restart();
  EXPECT_EQ(Hollowmere::DataUser::Instance().data().stars, 3);
  // Reading a stored player leaves the text as it was, with no defaults written over it.
  EXPECT_EQ(GameSaveData::Instance().GetData("DataUserSave"), played);

  // The older settings read and write the switches of today's record, whose volumes then read as full.
  world().store.setString(
      "DataSettingSave",
      R"({"sound":false,"music":false,"notification":true,"MusicValue":0.5,"SoundValue":1})");
  restart();
  auto& older = Hollowmere::DataSetting::Instance();
  EXPECT_FALSE(older.GetGameSound());
  // The save writes three switches and drops both volumes, so the MusicValue of 0.5 is gone and
  // reads as 1 after the restart.
  older.SetMusic(true);
  EXPECT_EQ(GameSaveData::Instance().GetData("DataSettingSave"),
            R"({"sound":false,"music":true,"notification":true})");
  restart();
  EXPECT_TRUE(DataSetting::Instance().GetMusic());
  EXPECT_FALSE(DataSetting::Instance().GetGameSound());
  EXPECT_EQ(DataSetting::Instance().getMusicValue(), 1);
}

TEST_F(RecordStore, TheOlderSettingsStartTheMenusMusic) {
  // Switched off first, so that the next call is a real change and the music can be seen to come
  // from it.
  Hollowmere::DataSetting::Instance().SetMusic(false);
  EXPECT_EQ(world().audio.currentMusic(), "");
  Hollowmere::DataSetting::Instance().SetMusic(true);
  EXPECT_EQ(world().audio.currentMusic(), "Sound/music_menu");
}

}  // namespace
