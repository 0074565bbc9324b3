/*
 * Reaches the online features through the interface, while rivals and friends bypass it and go
 * straight to the local backend, by SQL and an upload. signIn builds on answerLoginSheet, which
 * waits for the login flag itself before signIn looks for the settings.
 */
#include "tools/driver/OnlinePlay.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "online/social/FacebookSDKManager.h"
#include "services/CloudStorage.h"
#include "services/SaveFile.h"
#include "services/Settings.h"
#include "services/local/backend/LocalBackend.h"

namespace onlinePlay {

void answerLoginSheet(Driver& game, const std::string& account) {
  game.tap("sheet/field");
  game.type(account);
  game.tap("sheet/continue");
  game.waitUntil([] { return FacebookSDKManager::Instance().isLogin; }, "the login");
}

void signIn(Driver& game, const std::string& account) {
  game.tap("home/signIn");
  game.tap("login/signIn");
  answerLoginSheet(game, account);
  game.waitFor("options");
}

void openOnlineBoards(Driver& game) {
  game.tap("home/rank");
  game.tap("rankedList/live");
}

// Rival n scores n times step: a count of 3 and a step of 10 give rival1 10, rival2 20 and rival3
// 30.
void addRivals(const std::string& board, int count, int step) {
  SQLite::Statement insert{service<LocalBackend>().database(), R"(
    WITH RECURSIVE rival(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM rival WHERE n < ?2)
    INSERT INTO boards SELECT ?1, 'rival' || n, 'Rival ' || n, n * 7 % 16, n * ?3 FROM rival)"};
  insert.bind(1, board);
  insert.bind(2, count);
  insert.bind(3, step);
  insert.exec();
}

void addFriend(Driver& game, const UserMetaData& summary) {
  SQLite::Database& database = service<LocalBackend>().database();
  SQLite::Statement insert{database, "INSERT INTO accounts(name) VALUES(?)"};
  insert.bind(1, summary.userName);
  insert.exec();

  const SaveFile empty{world().options.dataDir / "friend.json"};
  empty.save({});
  // The row id of the account just inserted names the backup, so no other insert may come in
  // between on this connection.
  const auto address =
      fmt::format("{}/user_game_data/fb_{}.bin", settings().bucketUrl, database.getLastInsertRowid());
  const auto upload = service<CloudStorage>().upload(address, empty.path(), summary.toTexts());
  game.waitUntil([&upload] { return upload.ok(); }, "a friend's backup");
}

}  // namespace onlinePlay
