#pragma once

#include "services/SignIn.h"

class LocalBackend;

/// Gives each device an anonymous user, the same one until it signs out.
class LocalSignIn final : public SignIn {
 public:
  LocalSignIn(LocalBackend& backend, std::string device) : backend_(backend), device_(std::move(device)) {}

  Request<User> signInAnonymously() override;
  void signOut() override;

 private:
  LocalBackend& backend_;
  std::string device_;
};
