#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/drennic_manager.h"
#include "backend/transport/backend_reply.h"
#include "engine/net/web_form.h"

namespace Drennic {

inline constexpr std::string_view kUsersScript = "users.php";
inline constexpr std::string_view kContactsScript = "contacts.php";
inline constexpr std::string_view kLeaderboardsScript = "leaderboards.php";
inline constexpr std::string_view kAchievementsScript = "achievements.php";
inline constexpr std::string_view kMailScript = "mail.php";
inline constexpr std::string_view kNewsScript = "news.php";
inline constexpr std::string_view kGroupsScript = "groups.php";
inline constexpr std::string_view kMatchScript = "match.php";
inline constexpr std::string_view kUserFilesScript = "user_files.php";
inline constexpr std::string_view kInventoryScript = "myWeaponSelector.php";

// The manager's form (with "UID" and "UGUID" of a signed-in user) holding "action" first.
// Both raise NotInitializedError before the server information has arrived.
engine::WebForm ActionForm(std::string_view action);
// A form without the signed-in user's fields, for the requests that sign in or register.
engine::WebForm BareActionForm(std::string_view action);

// The requests of mail, news, groups, matches, user files and inventory go out whether or not
// the server information has arrived: these need only the kept manager, and raise
// NotInitializedError without one.
DrennicManager& KeptManager();
engine::WebForm KeptActionForm(std::string_view action);
void PostKeptForm(std::string_view script, engine::WebForm form, DrennicManager::WebserviceCallback onComplete);
void PostKeptOperation(std::string_view script, engine::WebForm form,
                       std::function<void(const OperationReply&)> onReply);

// Ids, counts and enumeration values travel in plain decimal.
std::string DecimalText(std::int64_t value);
// Decimal ids (or texts) joined by ",", no separator at either end; empty for none.
std::string JoinedIds(const std::vector<std::int64_t>& ids);
std::string JoinedTexts(const std::vector<std::string>& texts);

// Posts the form to the script through the kept manager.
void PostForm(std::string_view script, engine::WebForm form, DrennicManager::WebserviceCallback onComplete);
// The same, the reply read by the standard test.
void PostOperation(std::string_view script, engine::WebForm form, std::function<void(const OperationReply&)> onReply);

}  // namespace Drennic
