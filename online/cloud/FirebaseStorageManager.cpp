#include "online/cloud/FirebaseStorageManager.h"

#include "foundation/Analytics.h"
#include "foundation/AndroidBridge.h"
#include "foundation/GameUser.h"
#include "meta/mail/MailedAdRemoval.h"
#include "meta/settings/UINet.h"
#include "meta/settings/UIOptions.h"
#include "meta/shop/PurchaseGrants.h"
#include "online/FirebaseManager.h"
#include "online/Polling.h"
#include "online/boards/BoardTexts.h"
#include "online/cloud/Holdings.h"
#include "online/cloud/UIRestoreConfirm.h"
#include "online/social/FacebookSDKManager.h"
#include "services/CloudStorage.h"
#include "services/Faults.h"
#include "services/SaveFile.h"
#include "services/Settings.h"
#include "shell/UIControl.h"

namespace {

constexpr const char* saveTag = "UserInfo";
constexpr const char* saveTag_Sdk = "SdkUserInfo";
constexpr const char* sdkDataPlayerprefsKey = "RateCtrlSaveDate";
/// When the record was taken, in Unix milliseconds; backups of earlier releases lack it.
constexpr const char* savedAtTag = "SavedAt";
/// In the store: the downloaded save file of a restore, until the save file is that copy.
constexpr const char* restoredCopyTag = "CloudRestoredCopy";
constexpr float maxRetrySeconds = 30;
constexpr float restartDelay = 0.5f;

CloudStorage& cloud() {
  auto& storage = service<CloudStorage>();
  storage.setMaxRetryTime(maxRetrySeconds);
  return storage;
}

std::string addressOf(const std::string& id) {
  return fmt::format("{}/user_game_data/fb_{}.bin", settings().bucketUrl, id);
}

std::string ownAddress() { return addressOf(user().facebookUserID); }

/// Why the player's backup cannot be reached; null when it can.
const char* obstacle() {
  if (user().facebookUserID.empty()) return FirebaseStorageManager::ACCOUNT_LOGIN_ERROR;
  return networkReachable() ? nullptr : FirebaseStorageManager::INTERNET_ERROR;
}

std::optional<UserMetaData> summaryIn(const Request<CloudStorage::Metadata>& read) {
  return read.ok() ? UserMetaData::fromTexts(read.value()) : std::nullopt;
}

bool writeSaveFile() {
  return SaveFile::ofThisDevice().save({{saveTag, GameUser::GetMyDataWithJson()},
                                        {saveTag_Sdk, world().store.getString(sdkDataPlayerprefsKey)},
                                        {savedAtTag, std::to_string(world().clock.unixMillis())}});
}

/// A downloaded copy that is whole, before it replaces anything.
struct Download {
  SaveFile::Values file;
  std::string record;
  GameUser player;
  std::string rating;
  std::optional<std::int64_t> savedAt;
};

std::optional<Download> readDownload() {
  auto file = SaveFile::ofThisDevice().backup().loadAll();
  if (!file || !file->contains(saveTag) || !file->contains(saveTag_Sdk)) return std::nullopt;
  const std::string& record = file->at(saveTag);
  // Any JSON object reads as a new player's record, but only an uploaded one names the account.
  auto restored = GameUser::fromJson(record);
  if (!restored || restored->facebookUserID.empty()) return std::nullopt;
  const auto savedAt = file->contains(savedAtTag) ? engine::parseInt64(file->at(savedAtTag)) : std::nullopt;
  return Download{*file, record, std::move(*restored), file->at(saveTag_Sdk), savedAt};
}

/// The player's record once the copy is installed, with the orders that it lacks granted again.
GameUser recordAfter(const Download& download) {
  return afterGrantingMissingOrders(download.player, download.savedAt);
}

/// Brings the save file level with the record that a restore installed. The restore's own write keeps the
/// copy in the store, so that a kill before this leaves it to the next check; nothing reads the save file
/// before.
void settleRestoredCopy() {
  const std::string pending = world().store.getString(restoredCopyTag);
  if (pending.empty()) return;
  const auto copy = engine::json::read<SaveFile::Values>(pending);
  if (copy && !SaveFile::ofThisDevice().save(*copy)) return;
  SaveFile::ofThisDevice().backup().remove();
  world().store.erase(restoredCopyTag);
}

/// False, with the record, the store and the save file as they were, unless all of the copy is installed.
bool installDownload(const Download& download) {
  const GameUser before = user();
  const bool committed = world().store.commit([&download, &before] {
    user().SetMyInstance(download.record);
    grantMissingOrders(before, download.savedAt);
    mailedAdRemoval::set(false);
    // The boards know devices, not accounts: this one's entries do not have the restored name yet.
    user().needUpdateUserInfo = true;
    GameUser::Save();
    world().store.setString(sdkDataPlayerprefsKey, download.rating);
    world().store.setString(restoredCopyTag, engine::json::write(download.file));
  });
  if (!committed) {
    user() = before;
    return false;
  }
  settleRestoredCopy();
  // The screens and the rating prompt still hold the old progress, and must not save it before the restart.
  world().store.seal();
  return true;
}

/// Null when the copy is in place, else why not.
const char* installed(const Download& download) {
  return installDownload(download) ? nullptr : FirebaseStorageManager::INFO_CHECK_ERROR;
}

/// Holds a flag up for as long as it lives, which in a routine is until that ends or is stopped.
class LoadingFriends {
 public:
  explicit LoadingFriends(FirebaseStorageManager& manager) : manager_(&manager) {
    manager.isLoadingFriendMetaData = true;
  }
  LoadingFriends(const LoadingFriends&) = delete;
  LoadingFriends& operator=(const LoadingFriends&) = delete;
  ~LoadingFriends() {
    if (manager_) manager_->isLoadingFriendMetaData = false;
  }

 private:
  Handle<FirebaseStorageManager> manager_;
};

}  // namespace

void FirebaseStorageManager::OUtputError(const std::string& message) {
  engine::log::info("Cloud backup: {}", message);
  if (upLoadState == Upload::Daily) return;
  ui().uINet->setCustomInfomation(message);
  ui().uINet->Show();
}

void FirebaseStorageManager::CheckUploadDay() {
  if (!user().facebookUserID.empty()) startRoutine(DoCheckUploadDaily());
}

Routine FirebaseStorageManager::DoCheckUploadDaily() {
  co_await pollUntil([] { return FirebaseManager::Instance().load_config_done; });
  const std::string today = dayStamp(world().clock.now());
  if (!FirebaseManager::Instance().open_firebase_storage || user().lastUploadDay == today) co_return;
  user().lastUploadDay = today;
  GameUser::Save();
  upLoadState = Upload::Daily;
  ForceStoreUserData();
}

void FirebaseStorageManager::ForceStoreUserData() {
  DataCheck([this] { UploadUserData(); }, [this](const std::string& message) { refuseUpload(message); });
}

void FirebaseStorageManager::DataCheck(const OnDataCheckQualified& qualified, const OnDealError& refused) {
  settleRestoredCopy();
  const auto lastCopy = GameUser::fromJson(SaveFile::ofThisDevice().load(saveTag).value_or(""));
  if (lastCopy && UserMetaData::of(user()).isBehind(UserMetaData::of(*lastCopy)))
    return refused(INFO_CHECK_ERROR);
  // Another device may have made a better backup since this one's last.
  CheckUserBaseData(qualified, refused);
}

void FirebaseStorageManager::CheckUserBaseData(const OnDataCheckQualified& qualified,
                                               const OnDealError& refused) {
  if (const char* message = obstacle()) return refused(message);
  cloud().readMetadata(ownAddress()).then(*this, [qualified, refused](const auto& read) {
    const bool nothingToProtect = read.error() == RequestError::NoSuchObject;
    const auto backedUp = summaryIn(read);
    if (nothingToProtect || (backedUp && !UserMetaData::of(user()).isBehind(*backedUp))) qualified();
    else refused(INFO_CHECK_ERROR);
  });
}

void FirebaseStorageManager::refuseUpload(const std::string& message) {
  OUtputError(message);
  upLoadState = Upload::Idle;
}

void FirebaseStorageManager::UploadUserData() {
  if (resuming) {
    upLoadState = Upload::Idle;
    return;
  }
  if (const char* message = obstacle()) return refuseUpload(message);
  if (!writeSaveFile()) return finishUpload(false);
  ui().uIOptions->SwitchUploadingAnim(true);
  cloud()
      .upload(ownAddress(), SaveFile::ofThisDevice().path(), UserMetaData::of(user()).toTexts())
      .then(*this, [this](const Request<>& upload) { finishUpload(upload.ok()); });
}

void FirebaseStorageManager::finishUpload(bool succeeded) {
  ui().uIOptions->SwitchUploadingAnim(false);
  if (succeeded) ui().uIOptions->CloseUploadBtn();
  else if (upLoadState == Upload::ByPlayer) OUtputError(UPLAOD_FAIL_ERROR);
  TAEvent::SendEvent(succeeded ? TAEvent::UPLOAD_STORAGE_SUCCESSED : TAEvent::UPLOAD_STORAGE_FAILED,
                     {{"upload_type", upLoadState == Upload::Daily ? "daily" : "user"}});
  upLoadState = Upload::Idle;
}

void FirebaseStorageManager::ForceStoreUserMetaData() {
  if (FirebaseManager::Instance().open_firebase_storage)
    CheckUserBaseData([this] { UploadUserMetaData(); }, [](const std::string&) {});
}

void FirebaseStorageManager::UploadUserMetaData() {
  if (obstacle() || resuming) return;
  cloud()
      .writeMetadata(ownAddress(), UserMetaData::of(user()).toTexts())
      .then(*this, [](const Request<>& write) {
        TAEvent::SendEvent(write.ok() ? TAEvent::UPLOAD_METADATA_SUCCESSED : TAEvent::UPLOAD_METADATA_FAILED,
                           {});
      });
}

void FirebaseStorageManager::ResumeUserData() {
  if (resuming) return;
  if (const char* message = obstacle()) return OUtputError(message);
  resuming = true;
  ui().uIOptions->SwitchDownloadingAnim(true);
  const SaveFile copy = SaveFile::ofThisDevice().backup();
  copy.remove();
  cloud().download(ownAddress(), copy.path()).then(*this, [this](const Request<>& download) {
    finishRestore(download.error());
  });
}

void FirebaseStorageManager::finishRestore(RequestError download) {
  ui().uIOptions->SwitchDownloadingAnim(false);
  const std::optional<Download> copy = download == RequestError::None ? readDownload() : std::nullopt;
  if (!copy)
    return endRestore(download == RequestError::NoSuchObject ? DOWNLOAD_NODATA_ERROR : DOWNLOAD_FAIL_ERROR);
  const GameUser after = recordAfter(*copy);
  const auto taken = takenBetween(after, user());
  if (taken.empty()) return endRestore(installed(*copy));
  // Something of value won, earned or bought since the backup would be lost: the player decides.
  ui().uIRestoreConfirm->Ask(
      after, taken, copy->savedAt,
      [this] {
        // The copy is read again, as the player may have taken their time.
        const std::optional<Download> chosen = readDownload();
        endRestore(chosen ? installed(*chosen) : DOWNLOAD_FAIL_ERROR);
      },
      [this] {
        SaveFile::ofThisDevice().backup().remove();
        resuming = false;
      });
}

void FirebaseStorageManager::endRestore(const char* failure) {
  TAEvent::SendEvent(failure ? TAEvent::DOWNLOAD_STORAGE_FAILED : TAEvent::DOWNLOAD_STORAGE_SUCCESSED, {});
  if (failure) {
    OUtputError(failure);
  } else {
    ui().uIOptions->CloseDownloadBtn();
    startRoutine(DoRestart());
  }
  resuming = false;
}

Routine FirebaseStorageManager::DoRestart() {
  co_await seconds(restartDelay);
  AndroidBridge::Instance().RrestartGame();
}

void FirebaseStorageManager::LoadUserBaseDataWithId(const std::string& id, OnLoadMetaDataWithId callback) {
  bool& done = FacebookSDKManager::Instance().isGetFriendMetaDataDone;
  if (id.empty() || !networkReachable()) {
    done = true;
    return;
  }
  cloud().readMetadata(addressOf(id)).then(*this, [id, callback, &done](const auto& read) {
    const auto summary = summaryIn(read);
    if (summary) callback(id, *summary);
    TAEvent::SendEvent(
        summary ? TAEvent::DOWNLOAD_FRIEND_METADATA_SUCCESSED : TAEvent::DOWNLOAD_FRIEND_METADATA_FAILED, {});
    done = true;
  });
}

Routine FirebaseStorageManager::DoGetFriendMetaData(std::vector<std::string> ids,
                                                    std::function<void(const FriendSummaries&)> done) {
  do co_await pollUntil([this] { return !isLoadingFriendMetaData; });
  while (isLoadingFriendMetaData);  // Another read may have begun earlier in the same frame.
  const LoadingFriends loading{*this};

  // Shared, because an answer may arrive after this routine has been stopped.
  const auto summaries = std::make_shared<FriendSummaries>();
  const OnLoadMetaDataWithId collect = [summaries](const std::string& id, const UserMetaData& summary) {
    summaries->insert_or_assign(id, summary);
  };
  for (const std::string& id : ids) {
    FacebookSDKManager::Instance().isGetFriendMetaDataDone = false;
    LoadUserBaseDataWithId(id, collect);
    co_await pollUntil([] { return FacebookSDKManager::Instance().isGetFriendMetaDataDone; });
  }
  done(*summaries);
}
