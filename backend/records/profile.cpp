/*
 * Maps an account's JSON onto a record and answers questions of friendship and presence from the
 * stored fields. A key that is found is mapped onto its field again, so the mapping can run over a
 * filled record. StateAt uses the lastSeen kept here and takes the clock and both limits from its
 * caller.
 */
#include "backend/records/profile.h"

#include <algorithm>

#include "backend/json/backend_json_extensions.h"
#include "backend/records/backend_date.h"
#include "backend/records/user.h"

namespace Drennic {
namespace {

// A value that is not a table, such as null, gives a platform with both texts empty.
ProfilePlatform PlatformFrom(const JsonValue& element) {
  ProfilePlatform platform;
  if (const JsonTable* table = element.AsTable()) {
    if (const JsonValue* key = FindValue(*table, "PlatformKey")) platform.platformKey = TextOf(*key);
    if (const JsonValue* id = FindValue(*table, "PlatformId")) platform.platformId = TextOf(*id);
  }
  return platform;
}

}  // namespace

void Profile::FromJson(std::string_view text) {
  if (const std::optional<JsonTable> table = hashtableFromJson(text)) FromHashtable(*table);
}

void Profile::FromHashtable(const JsonTable& table) {
  if (const JsonValue* value = FindValue(table, "Id")) id = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "GUID")) sessionToken = TextOf(*value);
  if (const JsonValue* value = FindValue(table, "LastSeen")) {
    const std::string text = TextOf(*value);
    // Empty or unreadable text clears lastSeen, after which StateAt answers Offline.
    lastSeen = text.empty() ? std::nullopt : ReadBackendDate(text);
  }
  if (const JsonValue* value = FindValue(table, "Username")) userName = TextOf(*value);
  if (const JsonValue* value = FindValue(table, "Email")) email = TextOf(*value);
  if (const JsonValue* value = FindValue(table, "CustomData")) {
    if (const JsonTable* data = value->AsTable()) customData = *data;
  }
  if (const JsonValue* value = FindValue(table, "Platforms")) {
    if (const JsonList* list = value->AsList()) {
      // A list replaces the old platforms; a value that is not a list keeps them.
      platforms.clear();
      for (const JsonValue& element : *list) {
        // A null element still takes a place as an empty platform, while texts and numbers are
        // dropped.
        if (element.AsTable() || element.IsNull()) platforms.push_back(PlatformFrom(element));
      }
    }
  }
}

bool Profile::IsFriendOf(const User& signedInUser) const {
  return std::any_of(signedInUser.friends.begin(), signedInUser.friends.end(),
                     [this](const Profile& contact) { return contact.id == id; });
}

engine::UserState Profile::StateAt(engine::DateTime now, int onlineSeconds, int playingSeconds) const {
  if (!lastSeen) return engine::UserState::Offline;
  // Integer division drops the fraction: with limits of 120 and 30, 30.9 seconds count as 30 and
  // give Playing, 31 give Online and 121 give Offline.
  const std::int64_t seconds = (now - *lastSeen).Ticks() / engine::TimeSpan::kTicksPerSecond;
  if (seconds > onlineSeconds) return engine::UserState::Offline;
  // A playingSeconds of 0 or less turns Playing off.
  return playingSeconds > 0 && seconds <= playingSeconds ? engine::UserState::Playing : engine::UserState::Online;
}

}  // namespace Drennic
