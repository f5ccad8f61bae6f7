/*
 * Links a user name in the preferences to a password in the credential store: the name selects the
 * entry, so reading a password starts with the name.
 */
#include "game/accounts/stored_login.h"

#include <optional>

#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"

std::string StoredLogin::UserName() { return engine::Preferences::GetString(kUserNameKey); }

std::string StoredLogin::Password() {
  const std::string userName = UserName();
  if (userName.empty()) return {};
  return engine::Credentials::Read(EntryFor(userName)).value_or(std::string());
}

void StoredLogin::Remember(std::string_view userName, std::string_view password) {
  // Runs before SetString replaces the old name, which is needed to find its entry. Going from
  // "ann" to "bob" deletes "login/ann", then stores "login/bob".
  if (const std::string previous = UserName(); !previous.empty() && previous != userName) {
    engine::Credentials::Delete(EntryFor(previous));
  }
  engine::Preferences::SetString(kUserNameKey, userName);
  engine::Credentials::Store(EntryFor(userName), password);
}

std::string StoredLogin::EntryFor(std::string_view userName) { return "login/" + std::string(userName); }
