#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/json/json_value.h"
#include "backend/records/user.h"

namespace Drennic {

// A group of accounts with its owner and free-form data.
struct UserGroup {
  UserGroup() = default;
  // Text that is not a JSON object leaves the defaults.
  explicit UserGroup(std::string_view json);
  explicit UserGroup(const JsonTable& table);

  std::int64_t id = 0;
  std::string name;
  std::int64_t idOwner = 0;
  std::optional<User> owner;  // from "OwnerAI", the JSON text of the owner's account
  JsonTable customData;
  std::vector<User> users;
};

}  // namespace Drennic
