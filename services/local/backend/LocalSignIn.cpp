/*
 * Enrols a device in the users table and forgets it again, each as one request to the backend.
 */
#include "services/local/backend/LocalSignIn.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "services/local/backend/LocalBackend.h"

Request<SignIn::User> LocalSignIn::signInAnonymously() {
  return backend_.serve<User>("signin", [device = device_](SQLite::Database& database) {
    // A device already enrolled is ignored here, so the query below finds a row either way and
    // repeated sign-ins give the same id, such as "anonymous-7".
    SQLite::Statement enrol{database, "INSERT OR IGNORE INTO users(device) VALUES(?)"};
    enrol.bind(1, device);
    enrol.exec();
    SQLite::Statement find{database, "SELECT id FROM users WHERE device = ?"};
    find.bind(1, device);
    find.executeStep();
    return User{.id = "anonymous-" + find.getColumn(0).getString()};
  });
}

void LocalSignIn::signOut() {
  backend_.serve("signin", [device = device_](SQLite::Database& database) {
    SQLite::Statement forget{database, "DELETE FROM users WHERE device = ?"};
    forget.bind(1, device);
    forget.exec();
  });
}
