/*
 * Plays a social network whose accounts are rows shared by every game on the backend. A login
 * lists the accounts, asks on a sheet for one, then opens or finds it and grants a token, which is
 * also written to a session file so that the next start can restore it. Queries and posts take the
 * user's id at the call, not when their work runs. That work can be run twice, when a commit
 * shared with other requests fails, so whatever it changes must bear repeating.
 */
#include "services/local/backend/LocalSocialNetwork.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/device/Strings.h"
#include "services/JsonFile.h"
#include "services/local/backend/LocalBackend.h"

namespace {

namespace json = engine::json;
using Refusal = LocalBackend::Refusal;

constexpr std::int64_t tokenLifetime = 60 * engine::DateTime::secondsPerDay;
/// The sheet offers this many of the newest accounts; any other is reached by typing its name.
constexpr std::size_t accountsOffered = 3;
constexpr const char* unnamedAccount = "Player";

struct Account {
  std::string id;
  std::string name;
  JSON_FIELDS(id, name)
};
using Accounts = std::vector<Account>;

/// Newest first.
Accounts allAccounts(SQLite::Database& database) {
  SQLite::Statement rows{database, "SELECT id, name FROM accounts ORDER BY id DESC"};
  Accounts accounts;
  while (rows.executeStep())
    accounts.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString()});
  return accounts;
}

// The id is compared as text, and one that matches no account fails the request with NoSuchObject.
Account accountWithId(SQLite::Database& database, const std::string& id) {
  const Accounts accounts = allAccounts(database);
  const auto found = std::ranges::find(accounts, id, &Account::id);
  if (found == accounts.end()) throw Refusal{RequestError::NoSuchObject};
  return *found;
}

/// Opens the account if it is new.
std::string idOfAccountNamed(SQLite::Database& database, const std::string& name) {
  // The first account gets 100001 and the next 100002. Names are unique regardless of ASCII case,
  // so "anna" finds an existing "Anna" instead of opening a second account.
  SQLite::Statement open{database,
                         "INSERT OR IGNORE INTO accounts(id, name) "
                         "SELECT ifnull(max(id), 100000) + 1, ? FROM accounts"};
  open.bind(1, name);
  open.exec();
  SQLite::Statement find{database, "SELECT id FROM accounts WHERE name = ?"};
  find.bind(1, name);
  find.executeStep();
  return find.getColumn(0).getString();
}

/// The first choice takes the typed name, the last cancels, and those between are accounts.
Sheets::Question loginQuestion(Accounts accounts) {
  Sheets::Question question{
      .title = "Test login",
      .text = accounts.empty() ? "Name a test account." : "Name a test account, or pick one.",
      .choices = {"Continue"},
      .picture = "art/icon/cloud",
      .field = "Account name"};
  accounts.resize(std::min(accounts.size(), accountsOffered));
  for (const Account& account : accounts) question.choices.push_back(account.name);
  question.choices.push_back("Cancel");
  return question;
}

std::optional<std::string> chosenName(const Sheets::Question& question, const Sheets::Answer& answer) {
  // With accounts Bob and Ann the choices are Continue, Bob, Ann, Cancel: choice 3 gives nothing,
  // as 3 + 1 is their count, and choice 1 gives Bob. Cancel must be ruled out first, or it would
  // pass for an account's name.
  if (!answer.choice || *answer.choice + 1 == std::ssize(question.choices)) return std::nullopt;
  if (*answer.choice > 0) return question.choices.at(static_cast<std::size_t>(*answer.choice));
  const std::string typed = engine::trim(answer.text);
  return typed.empty() ? unnamedAccount : typed;
}

struct Session {
  std::string userId;
  std::int64_t expiresAt = 0;
  JSON_FIELDS(userId, expiresAt)
};

}  // namespace

LocalSocialNetwork::LocalSocialNetwork(LocalBackend& backend, std::filesystem::path sessionFile)
    : backend_(backend), sessionFile_(std::move(sessionFile)) {
  // Only the token is restored here; confirmed_ is set by grant(), once the backend has found the
  // account.
  if (const auto session = readOwnJsonFile<Session>(sessionFile_))
    token_ = {session->userId, session->expiresAt};
}

Request<> LocalSocialNetwork::initialize(std::function<void(bool)> onGameShown) {
  onGameShown_ = std::move(onGameShown);
  return backend_.serve("social.init", [this](SQLite::Database&) { initialized_ = true; });
}

void LocalSocialNetwork::activateApp() { engine::log::debug("Social network: the game is in use"); }

Request<SocialNetwork::Login> LocalSocialNetwork::logIn(const std::vector<std::string>& permissions) {
  engine::log::debug("Social network: login asks for {}", engine::join(permissions, ", "));
  // Completed by the callbacks that follow, as granted, cancelled or failed. Both backend requests
  // go by the same switch, so a fault can strike before or after the sheet.
  const Request<Login> login;
  backend_.serve<Accounts>("social.login", allAccounts).then(backend_, [this, login](const auto& accounts) {
    if (accounts.ok()) askForAccount(login, loginQuestion(accounts.value()));
    else login.fail();
  });
  return login;
}

void LocalSocialNetwork::askForAccount(const Request<Login>& login, Sheets::Question question) {
  engine::notify(onGameShown_, false);
  engine::service<Sheets>().ask(question, backend_, [this, login, question](const Sheets::Answer& answer) {
    // Comes before the answer is looked at, so that the game is reported as shown again after a
    // cancelled login too.
    engine::notify(onGameShown_, true);
    const auto name = chosenName(question, answer);
    if (!name) return login.succeed(Login::Cancelled);
    backend_.serve("social.login", [this, name](auto& database) { grant(idOfAccountNamed(database, *name)); })
        .then(backend_, [login](const Request<>& granted) {
          if (granted.ok()) login.succeed(Login::Granted);
          else login.fail();
        });
  });
}

Request<> LocalSocialNetwork::retrieveLoginStatus() {
  return backend_.serve("social.status", [this](SQLite::Database& database) {
    // Success renews the token's lifetime. If the account is gone, the token and its file stay as
    // they were.
    grant(accountWithId(database, token_.value_or(AccessToken{}).userId).id);
  });
}

void LocalSocialNetwork::grant(std::string userId) {
  token_ = {std::move(userId), engine::world().clock.unixTime() + tokenLifetime};
  confirmed_ = true;
  writeJsonFile(sessionFile_, Session{token_->userId, token_->expiresAt});
}

void LocalSocialNetwork::logOut() {
  // Takes effect at once and on this device only; the account stays in the backend and can be
  // logged into again.
  token_.reset();
  confirmed_ = false;
  std::error_code ignored;
  std::filesystem::remove(sessionFile_, ignored);
}

Request<std::string> LocalSocialNetwork::get(std::string query) {
  return backend_.serve<std::string>("social.graph", [query, id = ownId()](SQLite::Database& database) {
    const Account own = accountWithId(database, id);
    if (query.starts_with("me?")) return json::write(own);
    if (!query.starts_with("me/friends?")) throw Refusal{RequestError::NoSuchObject};
    Accounts friends = allAccounts(database);
    // Everyone else is a friend: of accounts 100001 to 100003, the second gets 100003 and 100001,
    // in that order.
    std::erase_if(friends, [&own](const Account& account) { return account.id == own.id; });
    return json::write(std::map<std::string, Accounts>{{"data", friends}});
  });
}

Request<std::string> LocalSocialNetwork::post(std::string query, std::map<std::string, std::string> form) {
  return backend_.serve<std::string>("social.graph", [query, form, id = ownId()](SQLite::Database& database) {
    SQLite::Statement write{database, "UPDATE accounts SET profile = ? WHERE id = ?"};
    write.bind(1, json::write(form));
    write.bind(2, id);
    // The query is checked first, so an unsupported one leaves the profile unchanged. No updated
    // row means that the account is unknown.
    if (!query.starts_with("me?") || write.exec() == 0) throw Refusal{RequestError::NoSuchObject};
    return R"({"success":true})";
  });
}
