/*
 * Brings the ranked list, the online boards, the sign-in and the rank-up bubble into chosen states
 * and takes a named picture of each. Each scene starts its own game with gallery.start, fills in
 * rivals or friends where it needs them, and then gets about by taps. A tap relies on the panel
 * that the one before it opened, so the steps within a scene cannot change places. The area at the
 * end runs the scenes one after another.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "online/boards/FirebaseDatabaseManager.h"
#include "online/boards/UISideBubbleTip.h"
#include "services/Faults.h"
#include "services/local/backend/LocalBackend.h"
#include "tools/autoplay/gallery/Gallery.h"
#include "tools/driver/OnlinePlay.h"
#include "tools/driver/Player.h"

using namespace onlinePlay;

namespace {

void rankedList(Gallery& gallery) {
  Driver& game = gallery.start({.level = 74});
  game.tap("home/rank");
  gallery.shoot("ranked-list", 1);
  // The list's node is waited for first, because the wheel needs a point on the screen to turn
  // over.
  game.turnWheel(Driver::centreOf(game.waitFor("rankedList/list")), -1000);
  gallery.shoot("ranked-end", 2);
  game.tap("rankedList/month");
  gallery.shoot("ranked-month");
}

void onlineBoards(Gallery& gallery) {
  Driver& game = gallery.start({.level = 74, .edit = [](GameUser& player) { player.userName = "Robin"; }});
  addRivals(worldBoard, 2400, 37);
  addFriend(game, {.brilliance = 5210, .accumPerMonth = 340, .userPicture = 4, .userName = "Marisol"});
  addFriend(game, {.brilliance = 380, .accumPerMonth = 95, .userPicture = 9, .userName = "Theo"});
  openOnlineBoards(game);
  gallery.shoot("boards-loading");
  game.waitFor("alltime_world/row");
  gallery.shoot("boards-world");
  // The fault has to be set before the tap, since it is the month board's request that should
  // fail. It goes back to Ok after the picture, or the boards opened later would fail too.
  faults().set("boards.top", Faults::Mode::Fail);
  game.tap("onlineBoards/month");
  game.waitFor("boardFailure");
  gallery.shoot("boards-failure");
  faults().set("boards.top", Faults::Mode::Ok);
  game.tap("monthScopes/friend");
  gallery.shoot("boards-signed-out");

  // The sign-in is reached through the offer on the friends' board, so this scope is opened while
  // the player is still signed out. Once options is closed, the same board must show rows.
  game.tap("onlineBoards/allTime");
  game.tap("allTimeScopes/friend");
  game.tap("loginOffer/signIn");
  gallery.shoot("login");
  game.tap("login/signIn");
  gallery.shoot("login-sheet");
  answerLoginSheet(game, "Robin");
  gallery.shoot("login-reward", 0.6f);
  game.tap("options/close");
  game.waitFor("alltime_friend/row");
  gallery.shoot("boards-friends");
}

/// Players from everywhere, and one whose name is far too long for a row.
void namesFromAnywhere(Gallery& gallery) {
  const auto longName = [](GameUser& player) { player.userName = "Maximiliana Alexandra Christophine"; };
  Driver& game = gallery.start({.level = 74, .edit = longName});
  const std::pair<const char*, int> players[] = {{"王小明", 9100},
                                                 {"مريم الحسن", 8800},
                                                 {"שרה לוי", 8400},
                                                 {"👨‍👩‍👧‍👦 Family", 8000},
                                                 {"प्रिया शर्मा", 7600},
                                                 {"Алёна Смирнова", 7200},
                                                 {"Bartholomew Montgomery-Wellington III", 6800}};
  // The statement names no columns, so it fits only a table of exactly five, in this order. It is
  // compiled once and used again for each player.
  SQLite::Statement insert{service<LocalBackend>().database(), "INSERT INTO boards VALUES(?, ?, ?, ?, ?)"};
  for (int i = 0; const auto& [name, score] : players) {
    insert.bind(1, worldBoard);
    insert.bind(2, fmt::format("p{}", i));
    insert.bind(3, name);
    // The increment sits between two uses of i: the id is made from the old value and the place
    // from the new one. The first player becomes p0 at place 1, the last p6 at place 7.
    insert.bind(4, ++i);
    insert.bind(5, score);
    insert.exec();
    // SQLite needs a statement reset before it can be bound and run again.
    insert.reset();
    // i is already raised here, so the first three players also become friends, with pictures 1 to
    // 3.
    if (i <= 3) addFriend(game, {.brilliance = score, .userPicture = i, .userName = name});
  }
  openOnlineBoards(game);
  game.waitFor("alltime_world/row");
  gallery.shoot("names-world", 1);
  game.tap("allTimeScopes/friend");
  game.tap("loginOffer/signIn");
  game.tap("login/signIn");
  answerLoginSheet(game, "Robin");
  game.wait(2);
  game.tap("options/close");
  game.waitFor("alltime_friend/row");
  gallery.shoot("names-friends", 1);
  // Each screen lies on top of the one before, so two steps back lead home, where the profile
  // button is.
  game.tap("onlineBoards/back");
  game.tap("rankedList/back");
  game.tap("home/profile");
  gallery.shoot("names-profile", 1);
}

void loginPrompt(Gallery& gallery) {
  gallery.start({.level = 41, .edit = [](GameUser& player) { player.isShouldShowFBLoginGuide = true; }});
  gallery.shoot("login-prompt");
}

void sideBubble(Gallery& gallery) {
  Driver& game = gallery.start({.level = 12});
  addRivals(monthlyRegionBoard, 339, 100);
  Player{game}.enterLevel();
  // The check and the bubble are called directly instead of waiting for the game to do so. The
  // pause between them lets frames run, and noticeState is read only after it.
  FirebaseDatabaseManager::Instance().RankUpCheck();
  game.wait(1);
  ui().uISideBubbleTip->CheckRankUpShow(user().noticeState);
  gallery.shoot("bubble", 1.8f);
}

// A new scene has to be called here to be part of the area.
const Gallery::Area online{"online", [](Gallery& gallery) {
                             rankedList(gallery);
                             onlineBoards(gallery);
                             namesFromAnywhere(gallery);
                             loginPrompt(gallery);
                             sideBubble(gallery);
                           }};

}  // namespace
