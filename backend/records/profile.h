#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/json/json_value.h"
#include "engine/services/social.h"
#include "engine/text/date_time.h"

namespace Drennic {

class User;

// A link between an account and an outside platform's identity.
struct ProfilePlatform {
  std::string platformKey;  // "PlatformKey"
  std::string platformId;   // "PlatformId"

  bool operator==(const ProfilePlatform&) const = default;
};

// An account as the backend sends it. The engine's profile interface is served by ProfileView,
// which asks `IdText`, `IsFriendOf` and `StateAt` with the client's current state.
class Profile {
 public:
  Profile() = default;
  virtual ~Profile() = default;
  Profile(const Profile&) = default;
  Profile& operator=(const Profile&) = default;

  std::int64_t id = 0;  // 0 until the backend has stored the account
  std::string userName;
  // A picture reference for the engine's profile interface; the backend sends none, so the
  // client never fills it.
  std::string image;
  std::string sessionToken;  // "GUID" in replies, "UGUID" in forms
  std::optional<engine::DateTime> lastSeen;
  std::vector<ProfilePlatform> platforms;
  std::optional<std::string> email;
  JsonTable customData;

  std::string IdText() const { return std::to_string(id); }

  // Fills the record from an account object; text that is not a JSON object changes nothing.
  void FromJson(std::string_view text);
  // Each key is read only when present and not null; absent keys keep what the record holds.
  virtual void FromHashtable(const JsonTable& table);

  // Whether `signedInUser` lists this account among its friends (by id).
  bool IsFriendOf(const User& signedInUser) const;
  // Playing, Online or Offline by the whole seconds since `lastSeen`; Offline when never seen.
  engine::UserState StateAt(engine::DateTime now, int onlineSeconds, int playingSeconds) const;
};

}  // namespace Drennic
