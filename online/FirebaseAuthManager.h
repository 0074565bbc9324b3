#pragma once

#include "foundation/Singleton.h"

/// Signs in anonymously, once per run and without a retry, and then opens the leaderboard database.
class FirebaseAuthManager : public Singleton<FirebaseAuthManager> {
 public:
  bool isSignIn = false;

  void InitializeFirebaseAuth() { startRoutine(DoInitializeFirebaseAuth()); }
  void SignOut();

 private:
  Routine DoInitializeFirebaseAuth();
};
