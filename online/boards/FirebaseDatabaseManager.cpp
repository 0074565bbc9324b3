/*
 * Sends the player's name, picture and scores to the four regional and world boards, and reads
 * those boards back. Each write goes through `write` and gets a routine that adds a success to
 * `UPDATE_RESULT_NUM_TAG` or sets `writeFailed`; `LoadData_WaitUpdate` polls these two, so that a
 * board is read after the player's own values have arrived. `writes_` and `loads_` keep the
 * routines apart, so that either kind can be stopped alone. Until `InitializeFirebaseDatabase` has
 * run, writes and loads take their failure path.
 */
#include "online/boards/FirebaseDatabaseManager.h"

#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "online/FirebaseManager.h"
#include "online/Polling.h"
#include "online/boards/BoardTexts.h"
#include "online/boards/UIRankNew.h"
#include "shell/UIControl.h"

namespace {

constexpr const char* tableName = "LEADERBOARD";
constexpr const char* alltimeTableName = "ALLTIMELIST";
constexpr const char* monthTableName = "MONTHLIST";
constexpr const char* worldTableName = "World";
constexpr const char* userNameStr = "name";
constexpr const char* userPictureStr = "picture";
constexpr const char* scoreStr = "score";

constexpr int provisionalPictures = 12;

std::string typeOf(BoardId board) { return fmt::format("{}_{}", periodName(board), scopeName(board)); }

/// Two of these have always been misspelt, and the reports go by them.
std::string typeOfWrite(BoardId board, std::string_view label) {
  if (board == BoardId::MonthWorld && label == "pic") return "month_wrold_pic";
  if (board == BoardId::AlltimeWorld && label == "brilliance") return "alltime_wrold_brilliance";
  return fmt::format("{}_{}", typeOf(board), label);
}

void report(const char* event, std::string type) {
  TAEvent::SendEvent(event, {{TAEvent::LEADBOARD_TYPE, std::move(type)}});
}

void failLoad(BoardId board) {
  report(TAEvent::DOWNLOAD_LEADBOARD_FAILED, typeOf(board));
  ui().uIRankNew->showFailure();
}

void stopAll(std::vector<RoutineHandle>& routines) {
  for (RoutineHandle& routine : routines) routine.stop();
  routines.clear();
}

// An entry that lacks one of the three fields is skipped, so a request for 100 entries may add
// fewer rows. The order of the entries is kept.
void appendComplete(const std::vector<BoardDatabase::Entry>& entries, std::vector<LeadBoardData>& rows) {
  for (const auto& [key, name, picture, score] : entries)
    if (name && picture && score) rows.push_back({key, {*name, *picture, *score}});
}

}  // namespace

void FirebaseDatabaseManager::InitializeFirebaseDatabase() {
  if (isOpen()) return;
  myRenference = &service<BoardDatabase>();
  startRoutine(DoSetRegion());
  myID = TAEvent::DeviceID();
}

// The location is asked for only once the remote configuration has loaded. Until `SetRegion` is
// called, regional paths use the default "Region".
Routine FirebaseDatabaseManager::DoSetRegion() {
  co_await pollUntil([] { return FirebaseManager::Instance().load_config_done; });
  ui().GetMyLocation();
}

void FirebaseDatabaseManager::SetRegion(std::string region) {
  regionTableName = std::move(region);
  engine::log::info("Rankcheck  地区表名:{0}", regionTableName);
}

// For example "LEADERBOARD/MONTHLIST/World". Any scope but the world falls to the regional table,
// friends included, so `load` turns friend boards away before a path is built.
std::string FirebaseDatabaseManager::pathOf(BoardId board) const {
  return fmt::format("{}/{}/{}", tableName, isMonthly(board) ? monthTableName : alltimeTableName,
                     scopeOf(board) == BoardScope::World ? worldTableName : regionTableName);
}

// The flag is cleared before any result is known, and `awaitWrite` sets it again on a failure.
// Name and picture go to four boards each, which makes the eight of `userInfoWrites`.
void FirebaseDatabaseManager::UpdateUserInfo() {
  if (!FirebaseManager::Instance().show_New_Leadboard) return;
  UpdateUserName(user().userName);
  UpdateUserPicture(user().userPicture);
  user().needUpdateUserInfo = false;
  GameUser::Save();
}

void FirebaseDatabaseManager::UpdateUserScore() {
  if (!FirebaseManager::Instance().show_New_Leadboard) return;
  UpdateScore_Alltime(user().Brilliance);
  UpdateScore_Monthly(user().accumPerMonth);
}

void FirebaseDatabaseManager::UpdateUserName(const std::string& userName) {
  writeToAllBoards(userNameStr, "name", userName);
}

void FirebaseDatabaseManager::UpdateUserPicture(int userPicture) {
  writeToAllBoards(userPictureStr, "pic", userPicture);
}

void FirebaseDatabaseManager::UpdateScore_Alltime(int brilliance) {
  for (const BoardId board : {BoardId::AlltimeRegion, BoardId::AlltimeWorld})
    write(board, scoreStr, "brilliance", brilliance);
}

void FirebaseDatabaseManager::UpdateScore_Monthly(int accum) {
  for (const BoardId board : {BoardId::MonthRegion, BoardId::MonthWorld})
    write(board, scoreStr, "accum", accum);
}

void FirebaseDatabaseManager::writeToAllBoards(std::string_view field, std::string_view label,
                                               const BoardDatabase::Value& value) {
  for (const BoardId board :
       {BoardId::AlltimeRegion, BoardId::AlltimeWorld, BoardId::MonthRegion, BoardId::MonthWorld})
    write(board, field, label, value);
}

void FirebaseDatabaseManager::write(BoardId board, std::string_view field, std::string_view label,
                                    const BoardDatabase::Value& value) {
  // A closed database gets an empty request that is failed by hand, so the report, `writeFailed`
  // and the renewed flag follow as for a real failure.
  const Request<> request =
      isOpen() ? myRenference->set(pathOf(board), myID, std::string{field}, value) : Request<>{};
  if (!isOpen()) request.fail();
  writes_.push_back(startRoutine(awaitWrite(request, typeOfWrite(board, label), field != scoreStr)));
}

// The parameters are taken by value because the coroutine outlives the call to `write`.
Routine FirebaseDatabaseManager::awaitWrite(Request<> request, std::string type, bool isUserInfo) {
  // Always in a later frame, so that a failure comes after `UpdateUserInfo` has cleared its flag.
  co_await nextFrame();
  co_await request.completion();
  report(request.ok() ? TAEvent::UPLOAD_LEADBOARD_SUCCESSED : TAEvent::UPLOAD_LEADBOARD_FAILED, type);
  if (request.ok()) ++UPDATE_RESULT_NUM_TAG;
  else writeFailed = true;
  if (!request.ok() && isUserInfo) {
    // No board shows an entry without name and picture, so the next visit must write them again.
    user().needUpdateUserInfo = true;
    GameUser::Save();
  }
}

// A stopped wait no longer counts its write or sets `writeFailed`, so earlier writes cannot
// disturb a count that is begun afterwards.
void FirebaseDatabaseManager::StopAllMyRoutines() { stopAll(writes_); }

void FirebaseDatabaseManager::LoadData_WaitUpdate(BoardId board) {
  loads_.push_back(startRoutine(awaitWritesThenLoad(board)));
}

Routine FirebaseDatabaseManager::awaitWritesThenLoad(BoardId board) {
  // With a target of 4, the fourth success lets the load begin. One failure ends the wait too, but
  // shows the failure instead; a target of 0 is met from the start.
  co_await pollUntil(
      [this] { return writeFailed || UPDATE_RESULT_NUM_TAG >= UPDATE_RESULT_NUM_TAG_STANDARD; });
  if (writeFailed) ui().uIRankNew->showFailure();
  else load(board);
}

void FirebaseDatabaseManager::load(BoardId board) {
  if (scopeOf(board) == BoardScope::Friend) return;
  if (isOpen()) loads_.push_back(startRoutine(loadRows(board)));
  else failLoad(board);
}

// Rows are appended and never cleared here, so the board's rows must be empty beforehand or a
// second load would repeat them.
Routine FirebaseDatabaseManager::loadRows(BoardId board) {
  UIRankNew& screen = *ui().uIRankNew;
  std::int64_t& place = screen.page(board).myindex;

  const auto ahead = myRenference->countFrom(pathOf(board), ownScore(board));
  co_await ahead.completion();
  // A failed count does not end the load: the place keeps its former value and the rows are still
  // requested.
  if (ahead.ok()) place = ahead.value();

  const auto best = myRenference->top(pathOf(board), dataListCount);
  co_await best.completion();
  if (!best.ok()) co_return failLoad(board);

  std::vector<LeadBoardData>& rows = rowsOf(board);
  appendComplete(best.value(), rows);
  // The count takes equal scores and incomplete entries to be ahead; a row on the board knows better.
  if (const auto listed = placeAmong(rows, myID)) place = *listed;
  // Set last, when the rows and the place are both in; a failed load leaves it as it was.
  screen.isDataLoaded = true;
  report(TAEvent::DOWNLOAD_LEADBOARD_SUCCESSED, typeOf(board));
}

void FirebaseDatabaseManager::StopAllMyDownLoadRoutines() { stopAll(loads_); }

void FirebaseDatabaseManager::InitializeMyTotalBoardData() {
  // `std::exchange` sets the mark and returns its old value, so the call is made only once per
  // record, and the save inside it stores the mark too.
  if (!std::exchange(user().initDataBase, true)) InitializeMyMonthBoardData();
}

void FirebaseDatabaseManager::InitializeMyMonthBoardData() {
  if (user().userPictureTemp == 0) user().userPictureTemp = world().random.range(1, provisionalPictures);
  GameUser::Save();
}

bool FirebaseDatabaseManager::MonthCheck() {
  // With "2026:3" stored, the first call in April stores "2026:4", saves and returns true; later
  // calls that month return false without saving.
  const std::string month = monthStamp(world().clock.now());
  if (std::exchange(user().lastInitMonthlyBoardMonth, month) == month) return false;
  GameUser::Save();
  return true;
}
