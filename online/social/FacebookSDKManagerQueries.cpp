/*
 * Queries the social network for the friends and the player's own data and hands the answers to
 * callbacks. Friends load in two stages: the friend list gives ids, then the cloud storage manager
 * supplies the summaries from which both friends' boards are built. Each stage keeps a handle so
 * that it can be stopped. The network queries start only while canQuery holds; otherwise none of
 * their callbacks is called, not even the one for failure.
 */
#include "engine/device/Json.h"
#include "foundation/GameUser.h"
#include "meta/home/UIHome.h"
#include "meta/profile/UIActivityEntry.h"
#include "online/boards/UIRankNew.h"
#include "online/cloud/FirebaseStorageManager.h"
#include "online/social/FacebookSDKManager.h"
#include "online/social/FriendBoard.h"
#include "shell/UIControl.h"

namespace {

constexpr std::size_t longestName = 16;

struct Account {
  std::string id;
  std::string name;
  JSON_FIELDS(id, name)
};

struct FriendList {
  std::vector<Account> data;
  JSON_FIELDS(data)
};

// The parameters are taken by value because the coroutine can outlive the call that started it.
// The callback runs only on success; a failure is just logged.
Routine deliver(Request<std::string> query, FacebookSDKManager::OnGraphResult callback) {
  co_await query.completion();
  if (query.ok()) callback(query.value());
  else engine::log::info("A query of the social network failed");
}

void SetFriendLeadboardData(const FriendSummaries& friends) {
  UIRankNew& screen = *ui().uIRankNew;
  for (const BoardId board : {BoardId::MonthFriend, BoardId::AlltimeFriend}) {
    rowsOf(board) = friendBoard(board, friends);
    // Looked up after friendBoard has sorted the rows, by the same id that it gives the player's
    // own row.
    screen.page(board).myindex = placeAmong(rowsOf(board), user().facebookUserID).value_or(0);
  }
  screen.ShowFriendLeadboard(screen.curLeadBoardIndex);
}

std::string shortened(const std::string& name) {
  const std::u32string letters = engine::decodeUtf8(name);
  // Counted in code points, so that a cut cannot split a UTF-8 sequence. A name of 17 keeps 15 and
  // gains the star, 16 in all; a name of 16 stays whole.
  return letters.size() > longestName ? engine::encodeUtf8(letters.substr(0, longestName - 1)) + "*" : name;
}

}  // namespace

void FacebookSDKManager::GetFBFriendInfoInGame(OnGraphResult callback, Callback failed) {
  if (canQuery()) friendList_ = startRoutine(requestFriendList(std::move(callback), std::move(failed)));
}

Routine FacebookSDKManager::requestFriendList(OnGraphResult callback, Callback failed) {
  // Waits until the player's id is known, and for at least one frame even when it already is.
  do co_await endOfFrame();
  while (user().facebookUserID.empty());
  const auto query = service<SocialNetwork>().get("me/friends?fields=id,name");
  co_await deliver(query, callback);
  // deliver tells its callback of success alone, so the failure is passed on here; the failure
  // callback may be empty.
  if (!query.ok() && failed) failed();
}

void FacebookSDKManager::GetFriendInfoCallBack(const std::string& json) {
  friendMetaData_ = startRoutine(FirebaseStorageManager::Instance().DoGetFriendMetaData(
      AnalyzeFriendData(json), SetFriendLeadboardData));
}

std::vector<std::string> FacebookSDKManager::AnalyzeFriendData(const std::string& json) {
  // Unreadable JSON counts as a list without friends and gives no ids.
  const FriendList friends = engine::json::read<FriendList>(json).value_or(FriendList{});
  std::vector<std::string> ids;
  for (const Account& account : friends.data) ids.push_back(account.id);
  return ids;
}

void FacebookSDKManager::StopFriendLoadRoutines() {
  // Both handles are needed, since the second stage runs as a routine of its own once the list has
  // arrived.
  friendMetaData_.stop();
  friendList_.stop();
}

void FacebookSDKManager::GetMyInfo(OnGraphResult callback) {
  if (canQuery())
    startRoutine(deliver(service<SocialNetwork>().get("me?fields=id,name"), std::move(callback)));
}

void FacebookSDKManager::GetMyInfoCallBack(const std::string& json) {
  const auto account = engine::json::read<Account>(json);
  // An answer without an id is dropped, so that it cannot blank the stored id, on which
  // requestFriendList waits.
  if (account && !account->id.empty()) SetMyInfo(account->id, shortened(account->name));
}

void FacebookSDKManager::SetMyInfo(std::string id, std::string name) {
  user().facebookUserID = std::move(id);
  user().facebookUserName = std::move(name);
  GameUser::Save();
}

void FacebookSDKManager::PostMyInfo(OnGraphResult callback) {
  if (!canQuery()) return;
  const auto query = service<SocialNetwork>().post("me?fields=pictureid,brilliance,accum",
                                                   {{"pictureid", std::to_string(user().userPicture)},
                                                    {"brilliance", std::to_string(user().Brilliance)},
                                                    {"accum", std::to_string(user().accumPerMonth)}});
  startRoutine(deliver(query, std::move(callback)));
}

void FacebookSDKManager::UpdateUserFBAvatarAndName(Sprite texture) {
  fbHeadIconTexture = std::move(texture);
  if (ui().UIStack.contains("UIRankNew")) ui().uIRankNew->InitSelfItemData(ui().uIRankNew->curLeadBoardIndex);
  ui().uIActivityEntry->UpdateAvatarAndName();
  ui().uIHome->refreshAvatarImg();
}

Routine FacebookSDKManager::DoGetTextureWithUrl(std::string url, OnGetFBHeadIcon callback) {
  const engine::WebRequest download = world().web.get(url);
  while (!download.done()) co_await nextFrame();
  callback(download.ok() ? Sprite::decode(download.body()) : Sprite{});
}
