/*
 * Signs in within a routine that waits for the request without blocking the game, and opens the
 * database only on success.
 */
#include "online/FirebaseAuthManager.h"

#include "online/boards/FirebaseDatabaseManager.h"
#include "services/SignIn.h"

void FirebaseAuthManager::SignOut() { service<SignIn>().signOut(); }

Routine FirebaseAuthManager::DoInitializeFirebaseAuth() {
  const auto request = service<SignIn>().signInAnonymously();
  co_await request.completion();
  isSignIn = request.ok();
  // A failed request has no user to read, and the database stays unopened.
  if (!isSignIn) co_return;
  const SignIn::User& signedIn = request.value();
  engine::log::info("FirebaseTest 登入成功,DisplayName:{0},UserID:{1},Email:{2}", signedIn.displayName,
                    signedIn.id, signedIn.email);
  FirebaseDatabaseManager::Instance().InitializeFirebaseDatabase();
}
