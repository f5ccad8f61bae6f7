/*
 * Turns key presses, trigger contacts and score events into the runner's movement, hearts and
 * rewards. Update reads the keys, and a jump is only noted there; a later fixed step checks the
 * ground, applies gravity and then spends the noted jump. Trigger contacts can lead to eating,
 * which attaches rewards to the prey and can add life-gain points, or to damage, which starts the
 * grace coroutine. Once no hearts are left, Update does nothing but drive the death animation and
 * announce the death once.
 */
#include "runner/runner_player_controller.h"

#include <algorithm>

#include "action/kill_rewards.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/fx/renderer.h"
#include "engine/input/key_code.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/events/game_events.h"
#include "foundation/messages/message_events.h"
#include "game/input/input_controller.h"
#include "game/localization/localization_manager.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"

namespace SolvaneGames::Runner {
namespace {

using engine::KeyCode;
using Events::GameEvents;

const engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
// The ground ray starts this far above the player, so ground it already sinks into still counts.
constexpr float kGroundRayLift = 5.0f;
// The air drag is this part of linerDrag.
constexpr float kAirDragShare = 0.15f;

bool KeyDown(KeyCode key) { return InputController::GetKeyDown(key); }

}  // namespace

std::vector<engine::AnimatorControllerParameter> RunnerPlayerController::AnimatorParameters() {
  using Type = engine::AnimatorControllerParameterType;
  return {{"Move", Type::Int},
          {"Idle", Type::Int},
          {"IsDead", Type::Bool},
          {"Growl", Type::Trigger},
          {"Attack", Type::Trigger}};
}

int RunnerPlayerController::IncreaseLifeHeartScore(int value) {
  lifeGainScore += value;
  return lifeGainScore;
}

void RunnerPlayerController::OnPlayerScoreIncrease(int /*value*/) {
  // The profile heard the event first, at boot: its score already holds the value.
  const engine::Ref<PlayerInfo> profile = playerManager_ ? playerManager_->playerInfo : nullptr;
  // Until Start sets the first threshold, events are ignored. With the default values the
  // thresholds run 10000, 25000, 40000, since each pass adds 1.5 * 10000 = 15000.
  if (!nextCheckpointScore_ || !profile || profile->score < static_cast<float>(*nextCheckpointScore_)) return;
  if (follower_) {
    follower_->SetFollowSpeed(std::clamp(follower_->followSpeed() + static_cast<float>(checkpointSpeedIncrease), 0.0f,
                                         static_cast<float>(maxPlayerSpeed)));
  }
  *nextCheckpointScore_ += static_cast<int>(checkpointModulusIncrease * static_cast<float>(checkpointModulus));
  if (checkpointStinger) checkpointStinger->Play();
  KORVEX::Messages::MessageEvents::newSystemMessage.Raise(LocalizationManager::GetLocalizedTextOrKey("Checkpoint"),
                                                          engine::Color(1.0f, 0.0f, 0.0f, 1.0f),
                                                          KORVEX::Messages::MessageEvents::DEFAULT_DURATION);
}

void RunnerPlayerController::Attack() {
  if (animator_) animator_->SetTrigger("Attack");
  if (eatAudio_) eatAudio_->PlayRandomAudio();
}

void RunnerPlayerController::TakeDamage() {
  if (isInvincible) return;
  StartRoutine(Grace());
  --lifeHearts;
  MirrorHearts();
  if (hurtAudio) hurtAudio->PlayRandomAudio();
  engine::Log::Info("DamageTaken : lifeHearts = {}", lifeHearts);
}

void RunnerPlayerController::Awake() {
  playerManager_ = engine::FindObjectOfType<Managers::PlayerManager>();
  GameEvents::Player::scoreIncrease.Add(*this, &RunnerPlayerController::OnPlayerScoreIncrease);
}

void RunnerPlayerController::Start() {
  eatAudio_ = GetComponent<KORVEX::Audio::AudioPlayer>();
  body_ = GetComponent<engine::Rigidbody>();
  animator_ = GetComponent<engine::Animator>();
  follower_ = GetComponent<engine::LaneFollower>();
  if (playerManager_ && playerManager_->playerInfo) playerManager_->playerInfo->maxHealth = lifeHearts;
  MirrorHearts();
  nextCheckpointScore_ = checkpointModulus;
}

void RunnerPlayerController::Update() {
  if (isDead()) {
    PlayDeath();
    return;
  }
  ChangeLanes();
  AskForJump();
  if (onGround && animator_) animator_->SetInt("Move", 2);
}

void RunnerPlayerController::FixedUpdate() {
  // The order matters: gravity and the jump both read the onGround value found here.
  CheckGround();
  ApplyGravity();
  Jump();
}

void RunnerPlayerController::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("EnableControls")) onEnableControls.Invoke();
  if (!(other.CompareTag("Obstacle") || other.CompareTag(Creature::kTag)) || isDead()) {
    if (const auto sound = other.GetComponent<KORVEX::Audio::AudioPlayer>()) sound->PlayRandomAudio();
    return;
  }
  const engine::Ref<Creature> creature = other.GetComponentInParent<Creature>();
  // Without this, a second collider of the same prey would pay its rewards again.
  if (creature && AlreadyEaten(*creature)) return;
  // Sizes must differ: a creature as large as the player costs a heart, as does an obstacle with
  // no creature above it.
  if (creature && !creature->IsDead && creature->creatureSize < size) {
    Eat(*creature);
  } else {
    TakeDamage();
  }
  RefreshMeters();
}

void RunnerPlayerController::PlayDeath() {
  if (animator_) {
    // The parameters are set again each frame until the animator reports the death state; the flag
    // below keeps the sound and the event to one time.
    if (animator_->GetCurrentAnimatorStateInfo(0).IsName(kDeathState)) return;
    animator_->SetInt("Move", 0);
    animator_->SetInt("Idle", -1);
    animator_->SetBool("IsDead", true);
  }
  if (deathAnnounced_) return;
  deathAnnounced_ = true;
  if (deathAudio) deathAudio->PlayRandomAudio();
  onDeath.Invoke();
}

// Both directions in one frame cancel, also at an edge lane.
void RunnerPlayerController::ChangeLanes() const {
  int step = 0;
  if (KeyDown(KeyCode::A) || KeyDown(KeyCode::LeftArrow)) --step;
  if (KeyDown(KeyCode::D) || KeyDown(KeyCode::RightArrow)) ++step;
  if (step != 0 && follower_) follower_->SetLane(follower_->lane() + step);
}

void RunnerPlayerController::AskForJump() {
  // The request stays in isJumping until a fixed step finds ground, so a key press seen in a frame
  // without a fixed step is not lost.
  if (!canFly && !(onGround && !isJumping && KeyDown(KeyCode::Space))) return;
  isJumping = true;
  if (animator_) animator_->SetTrigger("Growl");
}

void RunnerPlayerController::CheckGround() {
  // With the defaults the ray starts 5 above the player and is 5.1 long, so it reaches 0.1 below
  // the position.
  onGround = engine::Physics::Raycast(transform().position() + kUp * kGroundRayLift, -kUp,
                                      groundedCheckRange + kGroundRayLift, groundLayerMask);
}

// The scale multiplies the engine's gravity and is added as an acceleration, so the body's mass
// does not matter. On the ground it is 0; falling with the defaults it is 1 * 5 = 5, under an air
// drag of 4 * 0.15 = 0.6.
void RunnerPlayerController::ApplyGravity() {
  if (onGround) {
    if (body_) body_->SetDrag(0.0f);
    gravityScale = 0.0f;
  } else {
    gravityScale = gravity;
    if (body_) body_->SetDrag(linerDrag * kAirDragShare);
    const float rising = body_ ? body_->velocity().y : 0.0f;
    if (rising <= 0.0f) {
      gravityScale = gravity * fallMultiplier;
    } else if (InputController::GetKey(KeyCode::Space)) {
      gravityScale = fallMultiplier;
    }
  }
  if (body_) body_->AddForce(engine::Physics::gravity() * gravityScale, engine::ForceMode::Acceleration);
}

void RunnerPlayerController::Jump() {
  if (!isJumping || !onGround || !body_) return;
  engine::Vector3 velocity = body_->velocity();
  // Clearing the vertical speed keeps a landing's leftover fall from eating into the impulse.
  velocity.y = 0.0f;
  body_->SetVelocity(velocity);
  body_->AddForce(kUp * jumpForce, engine::ForceMode::Impulse);
  isJumping = false;
}

bool RunnerPlayerController::AlreadyEaten(const Creature& creature) {
  std::erase_if(eaten_, [](const engine::Ref<Creature>& gone) { return !gone; });
  return std::any_of(eaten_.begin(), eaten_.end(),
                     [&](const engine::Ref<Creature>& eaten) { return eaten.get() == &creature; });
}

void RunnerPlayerController::Eat(Creature& creature) {
  eaten_.emplace_back(creature);
  for (const engine::Ref<engine::Collider>& collider : creature.GetComponentsInChildren<engine::Collider>(true)) {
    collider->SetEnabled(false);
  }
  engine::SceneObject& prey = creature.sceneObject();
  const int preySize = static_cast<int>(creature.creatureSize);
  // Attaches a reward component to the prey and sets it to apply on destruction, so the rewards
  // below wait for the delayed Destroy instead of being paid at the bite. The tag argument is
  // there to let the call deduce the reward type.
  const auto paidOnDestroy = [&prey]<class Reward>(std::type_identity<Reward>) -> Reward& {
    auto& reward = prey.AddComponent<Reward>();
    reward.applyOnDestroy = true;
    return reward;
  };
  paidOnDestroy(std::type_identity<IncreaseEnemyKills>{});
  paidOnDestroy(std::type_identity<IncreasePlayerAttacks>{});
  paidOnDestroy(std::type_identity<IncreasePlayerCurrency>{}).currencyAmount = {preySize, static_cast<int>(size)};
  paidOnDestroy(std::type_identity<IncreasePlayerScore>{}).scoreValue = creature.creatureScore;
  paidOnDestroy(std::type_identity<SpinSlots>{}).spinsRange = {preySize, preySize + 1};
  Attack();
  // The delay leaves the prey alive for the rest of this method, which still reads its transform.
  engine::Destroy(engine::Ref<engine::Object>(prey), kEatenCreatureLifetime);
  creature.SpawnBlood(creature.transform().position() + kUp * static_cast<float>(preySize));
  GainLife();
}

// Gems add points without a cap, so the total may pass the maximum; the surplus is dropped. At 2
// hearts and 99 points, one eaten creature makes 100, which gives the third heart and resets the
// points to 0. At full hearts nothing is added, and a total already at the maximum is cleared
// without a heart.
void RunnerPlayerController::GainLife() {
  if (lifeHearts < lifeHeartsMax) ++lifeGainScore;
  if (lifeGainScore < lifeGainScoreMax) return;
  if (lifeHearts < lifeHeartsMax) {
    ++lifeHearts;
    MirrorHearts();
  }
  lifeGainScore = 0;
}

void RunnerPlayerController::MirrorHearts() const {
  if (playerManager_ && playerManager_->playerInfo) playerManager_->playerInfo->health = lifeHearts;
}

void RunnerPlayerController::RefreshMeters() const {
  if (lifeMeter) lifeMeter->SetValue(static_cast<float>(lifeHearts));
  // The check avoids dividing by zero; 45 of 100 points show as 0.45.
  if (gainLifeMeter && lifeGainScoreMax > 0) {
    gainLifeMeter->SetValue(static_cast<float>(lifeGainScore) / static_cast<float>(lifeGainScoreMax));
  }
}

engine::Routine RunnerPlayerController::Grace() {
  const std::vector<engine::Ref<engine::Renderer>> renderers = GetComponentsInChildren<engine::Renderer>();
  isInvincible = true;
  float left = invincibleGracePeriod;
  float flash = invincibleFlashRate;
  while (left > 0.0f) {
    if (flash <= 0.0f) {
      for (const engine::Ref<engine::Renderer>& renderer : renderers) {
        if (renderer) renderer->SetEnabled(!renderer->enabled());
      }
      flash = invincibleFlashRate;
    }
    left -= engine::Time::deltaTime();
    flash -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // An odd number of toggles would leave the player hidden, so the flashing ends with everything
  // switched on.
  for (const engine::Ref<engine::Renderer>& renderer : renderers) {
    if (renderer) renderer->SetEnabled(true);
  }
  isInvincible = false;
}

}  // namespace SolvaneGames::Runner
