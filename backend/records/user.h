#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "backend/json/json_value.h"
#include "backend/records/profile.h"

namespace Drennic {

// An account that can sign in; the local, signed-in account is one.
class User : public Profile {
 public:
  User() = default;
  // Only a real bool picks this one, so a JSON text given as a literal never reads as a flag.
  explicit User(std::same_as<bool> auto isAuthenticated) : authenticated(isAuthenticated) {}
  explicit User(std::string_view json) { FromJson(json); }
  explicit User(const JsonTable& table) { FromHashtable(table); }

  // The clear password, set by the caller before a request that needs it; it only ever travels
  // as a digest and is never stored.
  std::string password;
  std::vector<Profile> friends;
  std::vector<Profile> ignored;
  std::vector<Profile> requests;
  bool authenticated = false;

  bool underage() const { return false; }

  // Copies the other account's id, name, token, last-seen date, e-mail and custom data through
  // this account's own mapping; password, contacts, platforms and the flag stay as they are.
  void FromUser(const User& other);
};

}  // namespace Drennic
