#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/nav/lane_follower.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/slider.h"
#include "foundation/audio/audio_player.h"
#include "runner/creatures/creature.h"

namespace engine {
class Collider;
}
namespace SolvaneGames::Managers {
class PlayerManager;
}

namespace SolvaneGames::Runner {

// The runner's player: lane changes and jumps from the keys, extra gravity and air drag, eating
// smaller creatures for the kill rewards, hearts lost on obstacles and larger creatures, hearts
// won back through life-gain points, and a faster run at each score checkpoint. Forward motion
// and the sideways move are the lane follower's on the same object; the hearts are mirrored into
// the profile. It hears the score channel from its creation on and never stops: the channel skips
// a destroyed controller.
class RunnerPlayerController : public engine::Behaviour {
  ENGINE_COMPONENT(RunnerPlayerController)

 public:
  static constexpr int lifeHeartsMax = 3;
  static constexpr float kEatenCreatureLifetime = 0.335f;
  static constexpr const char* kDeathState = "Rex|Die1";

  engine::Ref<engine::Slider> lifeMeter;
  // From 0 to 1: the life-gain points toward the next heart.
  engine::Ref<engine::Slider> gainLifeMeter;
  engine::Ref<KORVEX::Audio::AudioPlayer> hurtAudio;
  engine::Ref<KORVEX::Audio::AudioPlayer> deathAudio;
  std::int32_t groundLayerMask = 0;
  // Only creatures of a smaller size are eaten.
  Creature::CreatureSize size = Creature::CreatureSize::TINY;
  // Jumps again every time it touches ground, without input.
  bool canFly = false;
  int maxPlayerSpeed = 50;
  // Set during the grace period after a lost heart.
  bool isInvincible = false;
  float invincibleGracePeriod = 3.0f;
  float invincibleFlashRate = 0.25f;
  bool onGround = false;
  float groundedCheckRange = 0.1f;
  float jumpForce = 1.0f;
  // Worked out every fixed step.
  float gravityScale = 1.0f;
  float gravity = 1.0f;
  float fallMultiplier = 5.0f;
  float linerDrag = 4.0f;
  int lifeGainScoreMax = 100;
  int checkpointModulus = 10000;
  float checkpointModulusIncrease = 1.5f;
  int checkpointSpeedIncrease = 1;
  engine::Ref<engine::AudioSource> checkpointStinger;
  // Raised when the player enters a trigger tagged "EnableControls".
  engine::SceneEvent<> onEnableControls;
  // Raised once, when the last heart is lost.
  engine::SceneEvent<> onDeath;

  int lifeHearts = lifeHeartsMax;
  int lifeGainScore = 0;
  // A jump was asked for and not made yet.
  bool isJumping = false;
  bool isDead() const { return lifeHearts <= 0; }
  const engine::Ref<engine::Animator>& animator() const { return animator_; }
  // The score the next checkpoint waits for; none before the controller starts.
  std::optional<int> nextCheckpointScore() const { return nextCheckpointScore_; }

  // The animator parameters it drives, for the animator controllers made for it: "Move", "Idle",
  // "IsDead", "Growl" (a jump) and "Attack" (an eat).
  static std::vector<engine::AnimatorControllerParameter> AnimatorParameters();

  // Adds to the life-gain points and answers the new total; the next eaten creature turns them
  // into a heart and shows them.
  int IncreaseLifeHeartScore(int value);
  // Passes at most one checkpoint per score event.
  void OnPlayerScoreIncrease(int value);
  void Attack();
  // Loses a heart unless in the grace period.
  void TakeDamage();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void PlayDeath();
  void ChangeLanes() const;
  void AskForJump();
  void CheckGround();
  void ApplyGravity();
  void Jump();
  // A creature the player ate already, whose other colliders still touch it.
  bool AlreadyEaten(const Creature& creature);
  void Eat(Creature& creature);
  void GainLife();
  void MirrorHearts() const;
  void RefreshMeters() const;
  engine::Routine Grace();

  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager_;
  engine::Ref<engine::LaneFollower> follower_;
  engine::Ref<engine::Rigidbody> body_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<KORVEX::Audio::AudioPlayer> eatAudio_;
  std::optional<int> nextCheckpointScore_;
  bool deathAnnounced_ = false;
  std::vector<engine::Ref<Creature>> eaten_;
};

}  // namespace SolvaneGames::Runner
