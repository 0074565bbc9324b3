#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "online/boards/LeadBoardData.h"
#include "services/BoardDatabase.h"

/// Keeps the player's entries on the regional and world boards, loads those boards for `UIRankNew`, and
/// watches the player's monthly places for a rise. While the database is not open, all requests fail.
class FirebaseDatabaseManager : public Singleton<FirebaseDatabaseManager> {
 public:
  static constexpr int dataListCount = 100;
  static constexpr int scoreWrites = 4;
  static constexpr int userInfoWrites = 8;

  std::string myID;
  std::string regionTableName = "Region";
  int UPDATE_RESULT_NUM_TAG = 0;           ///< Writes that have succeeded since the screen reset it.
  int UPDATE_RESULT_NUM_TAG_STANDARD = 0;  ///< How many of them a load waits for.
  bool writeFailed = false;                ///< Since that reset, so that the count will never be reached.

  void InitializeFirebaseDatabase();
  bool isOpen() const { return myRenference != nullptr; }
  void SetRegion(std::string region);

  // These two do nothing while the online boards are switched off.
  void UpdateUserInfo();
  void UpdateUserScore();
  void UpdateUserName(const std::string& userName);
  void UpdateUserPicture(int userPicture);
  void UpdateScore_Alltime(int brilliance);
  void UpdateScore_Monthly(int accum);
  /// Stops waiting for the writes, which reach the database all the same.
  void StopAllMyRoutines();

  /// Appends the top of a regional or world board to its rows, and tells the screen the player's place, or of
  /// the failure.
  void load(BoardId board);
  void LoadData_WaitUpdate(BoardId board);
  void StopAllMyDownLoadRoutines();

  /// Checks one monthly board, taking friends, region and world in turn, and prepares a notice of a rise. No
  /// flow of the game calls it.
  void RankUpCheck();

  void InitializeMyTotalBoardData();
  void InitializeMyMonthBoardData();
  /// True once in each month.
  bool MonthCheck();

 private:
  std::string pathOf(BoardId board) const;
  Routine DoSetRegion();
  void writeToAllBoards(std::string_view field, std::string_view label, const BoardDatabase::Value& value);
  void write(BoardId board, std::string_view field, std::string_view label,
             const BoardDatabase::Value& value);
  Routine awaitWrite(Request<> request, std::string type, bool isUserInfo);
  Routine awaitWritesThenLoad(BoardId board);
  Routine loadRows(BoardId board);

  bool startCheck(BoardScope scope);
  void checkAmongFriends();
  void checkOnBoard(BoardId board);

  BoardDatabase* myRenference = nullptr;
  std::vector<RoutineHandle> writes_;
  std::vector<RoutineHandle> loads_;
};
