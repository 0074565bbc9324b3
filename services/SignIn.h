#pragma once

#include <string>

#include "services/Request.h"

/// Admits this device to the backend. Its fault switch is "signin".
class SignIn {
 public:
  struct User {
    std::string id;
    std::string displayName = {};
    std::string email = {};
  };

  virtual ~SignIn() = default;

  virtual Request<User> signInAnonymously() = 0;
  virtual void signOut() = 0;
};
