/*
 * Follows the signed-in account and turns its use of UI controls into time steps for the rewards
 * service. Start launches the configuration fetch and the sign-in wait, which ends by following
 * the account and starting the points loop. Update watches for a change of account, posts queued
 * steps and counts activity. The followed id and opt-in are shared by all of these and are cleared
 * together when the account goes.
 */
#include "game/rewards/reward_system_listener.h"

#include "backend/drennic_manager.h"
#include "engine/core/find.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/text/casing.h"
#include "engine/ui/event_system.h"
#include "foundation/kit/claim_instance.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"
#include "game/profile/profile_record.h"

namespace {

using SolvaneGames::PlayerInfo;
using SolvaneGames::Managers::PlayerManager;

constexpr float kSignInPollSeconds = 0.2f;
constexpr float kSignInSettleSeconds = 1.0f;
constexpr float kPointsPeriodSeconds = 10.0f;
constexpr std::string_view kActivityLayer = "UIControl";
// Kept in lower case because the object's tag is lowered before the comparison.
constexpr std::string_view kActivityTag = "userinputcontrol";

// A local user that exists, has a name and is authenticated.
std::shared_ptr<Drennic::User> SignedInUser() {
  std::shared_ptr<Drennic::User> user = Drennic::DrennicManager::localUser();
  if (!user || user->userName.empty() || !user->authenticated) return nullptr;
  return user;
}

template <class T>
engine::Ref<T> OnObjectOrFound(const engine::SceneObject& object) {
  if (engine::Ref<T> own = object.GetComponent<T>()) return own;
  return engine::FindObjectOfType<T>();
}

}  // namespace

void RewardSystemListener::Awake() {
  // Never the object: it carries the player's other managers.
  if (!KORVEX::ClaimInstance(instance_, *this, KORVEX::Refused::Component)) return;
  engine::DontDestroyOnLoad(sceneObject());
  playerManager = OnObjectOrFound<PlayerManager>(sceneObject());
}

void RewardSystemListener::Start() {
  // A refused duplicate stays inert: both Start and Update return at this test.
  if (!IsKept()) return;
  const engine::RoutineHandle config = StartRoutine(FetchConfig());
  playerInfo = GetComponent<PlayerInfo>();
  if (!config) engine::Log::Error("There was an error fetching remote client config.");
  signInWait_ = StartRoutine(WaitForSignIn());
}

void RewardSystemListener::Update() {
  if (!IsKept()) return;
  CheckAccountChange();
  if (clientConfig.EnableCachedOutput && !clientConfig.Disabled) {
    cachedOutputElapsed_ += engine::Time::deltaTime();
    if (cachedOutputElapsed_ >= static_cast<float>(clientConfig.UpdateInterval)) {
      // One queued step at most is posted per period, so a backlog of three takes three periods to
      // drain.
      cachedOutputElapsed_ = 0.0f;
      PostCachedTimestep();
    }
  }
  CountActivity();
}

engine::Routine RewardSystemListener::WaitForSignIn() {
  for (;;) {
    while (!SignedInUser()) co_await engine::Seconds(kSignInPollSeconds);
    co_await engine::Seconds(kSignInSettleSeconds);
    // One that left during the second is not followed; the wait goes on.
    if (SignedInUser()) break;
  }
  FollowSignedInUser();
}

void RewardSystemListener::FollowSignedInUser() {
  // The pointer is used unchecked: WaitForSignIn calls this right after testing for a user, with
  // no co_await in between.
  const std::shared_ptr<Drennic::User> user = SignedInUser();
  currentUserId = user->id;
  engine::Log::Info("UserId: {}", currentUserId);
  engine::Log::Info("User signed in start reward system.");
  // The opt-in must be read before the points loop starts, because the loop uses it to decide
  // whether to repeat.
  trackplayerrewards = ReadOptIn(*user);
  pointsRoutine_ = StartRoutine(UpdateRewardPoints());
}

std::int32_t RewardSystemListener::ReadOptIn(const Drennic::User& user) const {
  // The profile's copy of the account is the one the login loaded; another account's is not.
  const bool profileHoldsUser = playerInfo && playerInfo->user && playerInfo->user->id == user.id;
  const Drennic::JsonTable& record = profileHoldsUser ? playerInfo->user->customData : user.customData;
  // An absent or unreadable opt-in becomes 0, which counts as out.
  return SolvaneGames::ProfileRecord::ReadInteger(record, SolvaneGames::Rewards::kOptInKey).value.value_or(0);
}

void RewardSystemListener::CheckAccountChange() {
  // Nobody is followed while the wait runs; without this test every frame would start another
  // wait.
  if (signInWait_.IsRunning()) return;
  const std::shared_ptr<Drennic::User> user = SignedInUser();
  // A sign-out gives no user and a switch gives another id, and both lead to the same reset.
  if (user && user->id == currentUserId) return;
  ForgetFollowedUser();
  signInWait_ = StartRoutine(WaitForSignIn());
}

void RewardSystemListener::ForgetFollowedUser() {
  // If the loop kept running, a late reply for the old account could overwrite the points zeroed
  // below.
  StopRoutine(pointsRoutine_);
  pointsRoutine_ = {};
  currentUserId = 0;
  trackplayerrewards = 0;
  if (playerManager) playerManager->currentRewardPoints = 0;
}

engine::Routine RewardSystemListener::UpdateRewardPoints() {
  do {
    co_await FetchRewardPoints();
    // Tested after the fetch, so an account that is not opted in still gets its points once.
    if (trackplayerrewards != 1) break;
    co_await engine::Seconds(kPointsPeriodSeconds);
  } while (true);
}

bool RewardSystemListener::TracksActivity() {
  const std::shared_ptr<Drennic::User> user = SignedInUser();
  if (!user || user->id != currentUserId || trackplayerrewards != 1) return false;
  if (!userManager_) userManager_ = OnObjectOrFound<UserManager>(sceneObject());
  return userManager_ && !userManager_->PlayerIsGuest();
}

void RewardSystemListener::CountActivity() {
  if (!TracksActivity()) {
    // A partly filled interval is dropped, so time and input from before a pause never count
    // towards a later step.
    timeElapsed = 0.0f;
    inputEventsPerInterval = 0;
    return;
  }
  timeElapsed += engine::Time::deltaTime();
  if (clientConfig.Disabled) return;
  // This adds one per frame with the pointer over a control, not one per click: two seconds at 60
  // frames a second add 120.
  if (IsPointerOverUIElement()) ++inputEventsPerInterval;
  if (timeElapsed >= static_cast<float>(clientConfig.Interval)) {
    timeElapsed = 0.0f;
    // The minimum itself is not enough: with a minimum of 5, a count of 5 reports nothing and 6
    // reports a step.
    if (inputEventsPerInterval > clientConfig.MinInputEventsPerInterval) MakeTimestep();
    inputEventsPerInterval = 0;
  }
}

bool RewardSystemListener::IsPointerOverUIElement() {
  const engine::Ref<engine::EventSystem> system = ActiveSceneEventSystem();
  const int layer = engine::LayerMask::NameToLayer(kActivityLayer);
  if (!system || layer < 0) return false;
  // Every hit under the pointer is examined, so a control counts even when something else is hit
  // first.
  for (const engine::RaycastResult& hit : system->RaycastAll(engine::Input::pointerPosition())) {
    const engine::SceneObject* object = hit.gameObject.get();
    if (object && object->layer() == layer && engine::ToLower(object->tag()) == kActivityTag) return true;
  }
  return false;
}

// Looked up again whenever it is gone, since the one found goes with its scene.
engine::Ref<engine::EventSystem> RewardSystemListener::ActiveSceneEventSystem() {
  if (currentEventSystem) return currentEventSystem;
  const engine::Scene active = engine::SceneManager::GetActiveScene();
  for (const engine::Ref<engine::EventSystem>& system : engine::FindObjectsOfType<engine::EventSystem>()) {
    if (system->sceneObject().scene() == active) return currentEventSystem = system;
  }
  // Created in the active scene when that scene has none, so raycasts have a system to run on.
  currentEventSystem = active.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
  return currentEventSystem;
}

void RewardSystemListener::MakeTimestep() {
  const std::shared_ptr<Drennic::User> user = Drennic::DrennicManager::localUser();
  if (!user) return;
  // The step records the user's id now, so one still queued after a change of account keeps naming
  // the player who earned it.
  SolvaneGames::Rewards::RewardTimestep step{user->id, clientConfig.Interval, gameid};
  if (clientConfig.EnableCachedOutput) {
    CachedTimesteps.push_back(std::move(step));
  } else {
    StartRoutine(PostTimestep(std::move(step)));
  }
}

void RewardSystemListener::PostCachedTimestep() {
  if (CachedTimesteps.empty()) return;
  SolvaneGames::Rewards::RewardTimestep step = std::move(CachedTimesteps.front());
  // The step leaves the queue before its request starts, so a failed post is not sent again.
  CachedTimesteps.pop_front();
  StartRoutine(PostTimestep(std::move(step)));
}
