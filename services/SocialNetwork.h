#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/Request.h"

/// The player's account with a social network, and its friends. Its fault switches are "social.init",
/// "social.login", "social.status" and "social.graph".
class SocialNetwork {
 public:
  struct AccessToken {
    std::string userId;
    std::int64_t expiresAt = 0;  ///< Unix seconds.
  };
  enum class Login { Granted, Cancelled };

  virtual ~SocialNetwork() = default;

  /// `onGameShown` hears false when the network's own screens cover the game, and true when they leave.
  virtual Request<> initialize(std::function<void(bool)> onGameShown) = 0;
  virtual bool initialized() const = 0;
  virtual void activateApp() = 0;

  /// Outlasts the run, but counts as a login only once the network has confirmed it.
  virtual std::optional<AccessToken> currentToken() const = 0;
  virtual bool loggedIn() const = 0;
  /// Asks the player.
  virtual Request<Login> logIn(const std::vector<std::string>& permissions) = 0;
  /// Has the stored token confirmed, without showing anything.
  virtual Request<> retrieveLoginStatus() = 0;
  virtual void logOut() = 0;

  /// Queries such as "me/friends?fields=id,name"; the answers are JSON.
  virtual Request<std::string> get(std::string query) = 0;
  virtual Request<std::string> post(std::string query, std::map<std::string, std::string> form) = 0;
};
