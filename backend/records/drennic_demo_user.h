#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "backend/records/user.h"

namespace Drennic {

// The game's local-user class: its coin count is mirrored in the custom data under "Coins",
// so a new one already carries "Coins" = 0.
class DrennicDemoUser : public User {
 public:
  DrennicDemoUser() { SetCoins(0); }
  explicit DrennicDemoUser(std::same_as<bool> auto isAuthenticated) : DrennicDemoUser() {
    authenticated = isAuthenticated;
  }
  explicit DrennicDemoUser(std::string_view json) : DrennicDemoUser() { FromJson(json); }
  explicit DrennicDemoUser(const JsonTable& table) : DrennicDemoUser() { FromHashtable(table); }

  std::int32_t coins() const { return coins_; }
  void SetCoins(std::int32_t coins);

  // After the account keys, "Coins" of the custom data when it reads as a 32-bit integer.
  void FromHashtable(const JsonTable& table) override;

 private:
  std::int32_t coins_ = 0;
};

}  // namespace Drennic
