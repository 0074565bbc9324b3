#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "online/cloud/UserMetaData.h"
#include "services/Request.h"

/// Backs the player's progress up under their social account, and restores it. It refuses an upload that
/// would replace better progress, and a download that it cannot read.
class FirebaseStorageManager : public Singleton<FirebaseStorageManager> {
 public:
  using OnDataCheckQualified = Callback;
  using OnDealError = std::function<void(const std::string& message)>;
  using OnLoadMetaDataWithId = std::function<void(const std::string& id, const UserMetaData&)>;

  enum class Upload { Idle = -1, Daily = 0, ByPlayer = 1 };

  static constexpr const char* INFO_CHECK_ERROR = "Local Save Error";
  static constexpr const char* INTERNET_ERROR = "Internet Error";
  static constexpr const char* UPLAOD_FAIL_ERROR = "Upload Failed";
  static constexpr const char* DOWNLOAD_FAIL_ERROR = "Download Failed";
  static constexpr const char* DOWNLOAD_NODATA_ERROR = "No Progress";
  static constexpr const char* ACCOUNT_LOGIN_ERROR = "Account Status Error";
  static constexpr const char* NOT_READY = "Not Ready Yet";

  Upload upLoadState = Upload::Idle;
  bool resuming = false;
  bool isLoadingFriendMetaData = false;

  /// Uploads on the first start of each day.
  void CheckUploadDay();
  void ForceStoreUserData();
  /// Refreshes only the summary that is attached to the backup, silently.
  void ForceStoreUserMetaData();
  /// Replaces the player record with the backup's, and restarts the game. A backup that would take anything
  /// away is installed only if the player confirms. Either way, the orders of this device whose goods the
  /// backup does not hold are granted again, in the same write as the record; a write that fails says so and
  /// changes nothing.
  void ResumeUserData();
  /// Shows the message, unless the daily upload is running.
  void OUtputError(const std::string& message);

  /// Calls back only with a summary; sets `FacebookSDKManager::isGetFriendMetaDataDone` in any case.
  void LoadUserBaseDataWithId(const std::string& id, OnLoadMetaDataWithId callback);
  /// Reads the summaries one by one, after any other such read has ended or been stopped.
  Routine DoGetFriendMetaData(std::vector<std::string> ids, std::function<void(const FriendSummaries&)> done);

 private:
  Routine DoCheckUploadDaily();
  void DataCheck(const OnDataCheckQualified& qualified, const OnDealError& refused);
  void CheckUserBaseData(const OnDataCheckQualified& qualified, const OnDealError& refused);
  void UploadUserData();
  void refuseUpload(const std::string& message);
  void finishUpload(bool succeeded);
  void UploadUserMetaData();
  void finishRestore(RequestError download);
  /// With the message of what failed; null when the backup is in place.
  void endRestore(const char* failure);
  Routine DoRestart();
};
