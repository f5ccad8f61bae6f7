#pragma once

#include <string>
#include <string_view>

// The login kept on the device: the last user name in the local preferences ("PlayerName") and
// its password in the protected credential store, under an entry named after that user. There
// is one entry at most: remembering another user name deletes the previous user's entry, so a
// shared device never keeps an older player's password.
class StoredLogin {
 public:
  static constexpr std::string_view kUserNameKey = "PlayerName";

  // Empty when nobody logged in on this device yet.
  static std::string UserName();
  // The password stored for UserName(); empty when there is none.
  static std::string Password();
  static void Remember(std::string_view userName, std::string_view password);

 private:
  static std::string EntryFor(std::string_view userName);
};
