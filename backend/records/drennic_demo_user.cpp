/*
 * Keeps the coin count and the "Coins" entry of the custom data in step.
 */
#include "backend/records/drennic_demo_user.h"

#include "backend/json/backend_json_extensions.h"

namespace Drennic {

namespace {
constexpr std::string_view kCoinsKey = "Coins";
}

void DrennicDemoUser::SetCoins(std::int32_t coins) {
  coins_ = coins;
  customData.insert_or_assign(std::string(kCoinsKey), JsonValue(coins));
}

void DrennicDemoUser::FromHashtable(const JsonTable& table) {
  // Must run first, because the lookup below reads the custom data it leaves behind.
  User::FromHashtable(table);
  const auto found = customData.find(kCoinsKey);
  if (found == customData.end()) return;
  if (const std::optional<std::int32_t> coins = Int32Of(found->second)) coins_ = *coins;
}

}  // namespace Drennic
