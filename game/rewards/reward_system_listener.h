#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/static_reset.h"
#include "game/rewards/rewards_records.h"

class UserManager;
namespace engine {
class EventSystem;
}
namespace Drennic {
class User;
}
namespace SolvaneGames {
class PlayerInfo;
namespace Managers {
class PlayerManager;
}
}  // namespace SolvaneGames

// The game's client of the rewards web service, on the persistent object of the signed-in player
// beside the profile, so it goes with that object at logout and the next one's client takes over.
// It fetches the programme's configuration and the current rewards leaderboard's id once, follows
// the signed-in account (its opt-in and its reward points) and, while an opted-in, registered
// player is signed in, counts input on UI controls and reports each active interval as a time
// step.
class RewardSystemListener : public engine::Behaviour {
  ENGINE_COMPONENT(RewardSystemListener)

 public:
  // Base addresses of the service; each ends with "/", since request paths are appended.
  std::string production_endpoint;
  std::string staging_endpoint;
  bool isdevelopment = false;
  // This game's id at the service.
  std::string gameid;

  // The kept client; a destroyed one reads as unset.
  static engine::Ref<RewardSystemListener> instance() { return instance_.get(); }

  // The followed account's backend id; 0 while nobody is followed.
  std::int64_t currentUserId = 0;
  // The followed account's opt-in: 1 is in, anything else out.
  std::int32_t trackplayerrewards = 0;
  // The current rewards leaderboard; 0 until fetched.
  std::int32_t leaderboardId = 0;
  std::deque<SolvaneGames::Rewards::RewardTimestep> CachedTimesteps;
  SolvaneGames::Rewards::ClientConfig clientConfig;
  engine::Ref<SolvaneGames::PlayerInfo> playerInfo;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;
  // The running activity interval.
  float timeElapsed = 0.0f;
  std::int32_t inputEventsPerInterval = 0;
  engine::Ref<engine::EventSystem> currentEventSystem;

  const std::string& CurrentEndpoint() const { return isdevelopment ? staging_endpoint : production_endpoint; }

  // Fetches the followed account's points into the player manager at once and, while the
  // account is opted in, every 10 seconds of game time. Another component may host it; it ends
  // with this client too.
  engine::Routine UpdateRewardPoints();
  // Whether the pointer is over a UI control whose use counts as activity.
  bool IsPointerOverUIElement();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool IsKept() const { return instance_.get().get() == this; }

  // The sign-in wait: tested at once and then every 0.2 s; the account is followed one second
  // after it signed in, unless it left meanwhile.
  engine::Routine WaitForSignIn();
  // Follows the signed-in account: its id, its opt-in, its points.
  void FollowSignedInUser();
  // Stops following an account that signed out or was replaced, and waits for the next one.
  void CheckAccountChange();
  void ForgetFollowedUser();
  // Input counting and time steps hold only for the followed, opted-in, registered account.
  bool TracksActivity();
  void CountActivity();
  void PostCachedTimestep();
  engine::Ref<engine::EventSystem> ActiveSceneEventSystem();
  std::int32_t ReadOptIn(const Drennic::User& user) const;
  void MakeTimestep();

  engine::Routine FetchConfig();
  engine::Routine FetchLeaderboardId();
  engine::Routine FetchRewardPoints();
  engine::Routine PostTimestep(SolvaneGames::Rewards::RewardTimestep step);

  static inline engine::Resettable<engine::Ref<RewardSystemListener>> instance_;

  engine::Ref<UserManager> userManager_;
  engine::RoutineHandle signInWait_;
  engine::RoutineHandle pointsRoutine_;
  // Game time since the last cached time step was posted.
  float cachedOutputElapsed_ = 0.0f;
};
