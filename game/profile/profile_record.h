#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/json/json_value.h"

// The game's keys in the custom data of the player's backend account, and how the profile reads
// them back.
namespace SolvaneGames::ProfileRecord {

inline constexpr std::string_view kScreenName = "screenName";
inline constexpr std::string_view kCoins = "Coins";
inline constexpr std::string_view kInventory = "Inventory";
inline constexpr std::string_view kRewardsOptIn = "rewards_zanteq_optIn";
inline constexpr std::string_view kPayLinesIndex = "qrelt_payLinesIndex";
inline constexpr std::string_view kBetAmountIndex = "qrelt_betAmountIndex";
inline constexpr std::string_view kHasOptedToReview = "qrelt_hasOptedToReview";
inline constexpr std::string_view kHasOptedOutOfFeedback = "qrelt_hasOptedOutOfFeedback";
inline constexpr std::string_view kDateOfLastFeedBackOption = "qrelt_dateOfLastFeedBackOption";
// Kept by an older release; dropped from the record at every load and save.
inline constexpr std::string_view kObsoleteKeys[] = {"SolvaneRewards", "TotalTimePlayed"};

// An integer of the record: absent (or null), present and readable, or present and unreadable.
struct Integer {
  bool present = false;
  std::optional<std::int32_t> value;

  bool unreadable() const { return present && !value; }
};

// The stored value turned into text and read as a decimal integer.
Integer ReadInteger(const Drennic::JsonTable& record, std::string_view key);
// The value read by ReadInteger, else `fallback`; an unreadable value is logged as a warning
// that names the key.
std::int32_t IntegerOr(const Drennic::JsonTable& record, std::string_view key, std::int32_t fallback);
// The value as text, none when absent.
std::optional<std::string> Text(const Drennic::JsonTable& record, std::string_view key);
// Logs that the key's value is unreadable and its default is used.
void WarnUnreadable(std::string_view key);

void Write(Drennic::JsonTable& record, std::string_view key, Drennic::JsonValue value);
void RemoveObsoleteKeys(Drennic::JsonTable& record);

}  // namespace SolvaneGames::ProfileRecord
