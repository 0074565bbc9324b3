#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "services/SocialNetwork.h"

/// The player's social login, which names the cloud backup, pays a reward once, and brings the friends'
/// boards. It logs in silently at the start and on each return from the background.
class FacebookSDKManager : public Singleton<FacebookSDKManager> {
 public:
  using AccessToken = SocialNetwork::AccessToken;
  using OnLoginSuccessed = std::function<void(const AccessToken&)>;
  using OnLoginFailed = std::function<void(bool cancelled, const std::string& error)>;
  using OnGraphResult = std::function<void(const std::string& json)>;
  using OnGetFBHeadIcon = std::function<void(const Sprite&)>;

  static constexpr int firstLoginReward = 300;

  bool isLogin = false;
  bool isShouldShowOption = false;  ///< The home screen is still to open the settings after the first login.
  bool isGetFriendMetaDataDone = false;
  Sprite fbHeadIconTexture;

  void InitSDK();
  /// The interactive login.
  void CallFBLogin();
  void FBLogin(OnLoginSuccessed succeeded, OnLoginFailed failed);
  /// Offers the reward in the login dialog while that is due, and otherwise logs in directly.
  void offerLogin();
  void FBLogOut();

  void GetFBFriendInfoInGame(OnGraphResult callback, Callback failed = {});
  /// Builds both friends' boards from a friend list, and shows the chosen one.
  void GetFriendInfoCallBack(const std::string& json);
  static std::vector<std::string> AnalyzeFriendData(const std::string& json);
  void StopFriendLoadRoutines();

  void GetMyInfo(OnGraphResult callback);
  void GetMyInfoCallBack(const std::string& json);
  void SetMyInfo(std::string id, std::string name);
  void PostMyInfo(OnGraphResult callback);
  void UpdateUserFBAvatarAndName(Sprite texture);
  /// Passes an empty sprite when the download fails.
  static Routine DoGetTextureWithUrl(std::string url, OnGetFBHeadIcon callback);

 protected:
  void awake() override { InitSDK(); }
  void onPause(bool paused) override;

 private:
  bool canQuery() const;
  void FBInit();
  void InitCallback();
  void ActiviteApp();
  void QuicklyLogin();
  void LoginStatusCallBack(bool confirmed);
  void LoginSuccessedCallback(const AccessToken& token);
  void LoginFailedCallBack(bool cancelled, const std::string& error);
  void SwitchLoginStateCallBack(bool login);
  Routine requestFriendList(OnGraphResult callback, Callback failed);

  bool isTurnInBackground = false;
  bool isAsking_ = false;  ///< A second tap must not queue a second login.
  RoutineHandle friendList_;
  RoutineHandle friendMetaData_;
};
