#pragma once

#include <filesystem>

#include "services/Sheets.h"
#include "services/SocialNetwork.h"

class LocalBackend;

/// Test accounts, picked or named on a sheet. Every other account of the backend is a friend.
class LocalSocialNetwork final : public SocialNetwork {
 public:
  /// The token is kept in `sessionFile`, which belongs to this device.
  LocalSocialNetwork(LocalBackend& backend, std::filesystem::path sessionFile);

  Request<> initialize(std::function<void(bool)> onGameShown) override;
  bool initialized() const override { return initialized_; }
  void activateApp() override;

  std::optional<AccessToken> currentToken() const override { return token_; }
  bool loggedIn() const override { return confirmed_; }
  Request<Login> logIn(const std::vector<std::string>& permissions) override;
  Request<> retrieveLoginStatus() override;
  void logOut() override;

  Request<std::string> get(std::string query) override;
  Request<std::string> post(std::string query, std::map<std::string, std::string> form) override;

 private:
  void askForAccount(const Request<Login>& login, Sheets::Question question);
  void grant(std::string userId);
  std::string ownId() const { return confirmed_ ? token_->userId : std::string{}; }

  LocalBackend& backend_;
  std::filesystem::path sessionFile_;
  std::function<void(bool)> onGameShown_;
  std::optional<AccessToken> token_;
  bool initialized_ = false;
  bool confirmed_ = false;
};
