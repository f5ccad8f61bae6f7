/*
 * Runs a creature's status pass: visibility, culling, animation frame, then either the corpse
 * countdown or the needs. A culled creature stops after Cull, so its needs and its corpse timer
 * stand still. statusTicked_ is true only after a pass in which TickNeeds completed a tick, and
 * the enemy and custom target searches wait for it.
 */
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/numeric_conversion.h"
#include "engine/math/rounding.h"
#include "engine/math/scalar_math.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_goals.h"
#include "runner/creatures/manager.h"

namespace {

// Creatures farther than this from the camera and seen by none stop until they come back.
constexpr float kCullDistance = 100.0f;
// The animation frame counter runs 0 .. kFramesPerLoop over each loop of a state.
constexpr float kFramesPerLoop = 15.0f;

// Every need stays within 0 .. 100.
void Change(float& need, float by) { need = engine::Clamp(need + by, 0.0f, 100.0f); }

}  // namespace

// The order matters: Cull reads the IsVisible worked out just before it, and the tick flag is
// cleared first so that an early return cannot leave an old tick standing.
void Creature::StatusUpdate() {
  statusTicked_ = false;
  if (!useAI) MirrorHealthToProfile();
  IsVisible = false;
  for (const engine::Ref<engine::SkinnedMeshRenderer>& renderer : rend)
    IsVisible = IsVisible || (renderer && renderer->isVisible());
  if (!Cull()) return;
  ReadAnimationFrame();
  if (Health <= 0.0f) {
    behavior = creature_goals::kDead;
    Health = Hydration = Nutrition = Stamina = 0.0f;
    CountDownCorpse();
    return;
  }
  TickNeeds();
}

void Creature::MirrorHealthToProfile() const {
  if (playerManager && playerManager->playerInfo) playerManager->playerInfo->health = engine::FloatToInt(Health);
}

// Returns whether the pass should go on. RealtimeGame turns culling off, and a creature without an
// animator still gets its IsActive set.
bool Creature::Cull() {
  const bool farAndUnseen = main && !main->RealtimeGame &&
                            glm::distance(transform().position(), main->transform().position()) > kCullDistance &&
                            !IsVisible;
  IsActive = !farAndUnseen;
  if (!anm) return IsActive;
  if (farAndUnseen) {
    anm->cullingMode = engine::AnimatorCullingMode::CullCompletely;
    return false;
  }
  anm->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;
  anm->speed = AnimSpeed;
  return true;
}

void Creature::ReadAnimationFrame() {
  if (!anm) return;
  const engine::AnimatorStateInfo next = anm->GetNextAnimatorStateInfo(0);
  // A zero hash means no next state is pending, so the current one is read.
  AnimatorStateInfo = next.shortNameHash != 0 ? next : anm->GetCurrentAnimatorStateInfo(0);
  // A finished loop or a transition past its halfway point restarts the count; -1 lies outside the
  // frame range, so lastframe matches no frame.
  if (currframe == kFramesPerLoop || anm->GetAnimatorTransitionInfo(0).normalizedTime > 0.5f) {
    currframe = 0.0f;
    lastframe = -1.0f;
    return;
  }
  const float time = AnimatorStateInfo.normalizedTime;
  // Only the fraction of the loop counts: a time of 2.4 gives 0.4 × 15 = 6.
  currframe = engine::RoundHalfToEven((time - std::floor(time)) * kFramesPerLoop);
}

// Reuses behaviorCount below zero as the corpse timer, dropping leftover fight steps first. With
// TimeAfterDead at 3 it runs -1, -2, -3 and the body goes on the third pass; 0 keeps bodies for
// good.
void Creature::CountDownCorpse() {
  if (!main || main->TimeAfterDead == 0) return;
  if (behaviorCount > 0) behaviorCount = 0;
  behaviorCount -= 1;
  if (behaviorCount > -main->TimeAfterDead) return;
  main->RemoveCreature(sceneObject());
  engine::Destroy(sceneObject());
}

// Adds up frame time until loop exceeds loopTick, then applies one fixed step whatever the
// surplus.
void Creature::TickNeeds() {
  if (loop <= loopTick) {
    loop += engine::Time::deltaTime();
    return;
  }
  const bool moving = anm && anm->GetInt("Move") != 0;
  if (!CanSwim) {
    if (moving) {
      Change(Stamina, -0.01f);
      Change(Hydration, -0.01f);
      Change(Nutrition, Herbivorous ? -0.1f : -0.01f);
    }
    if (IsInWater) {
      Change(Stamina, -1.0f);
      Damage(1.0f, 0.0f, maxHealth);
    }
  } else {
    if (moving) Change(Nutrition, -0.01f);
    if (!IsInWater && !IsOnWater) {
      // Out of water, a swimmer that can also walk dries out a hundred times more slowly than one
      // that cannot.
      const float loss = CanWalk ? 0.01f : 1.0f;
      Change(Stamina, -loss);
      Change(Hydration, -loss);
      if (!CanWalk) Damage(1.0f, 0.0f, maxHealth);
    } else {
      Change(Stamina, 1.0f);
      Change(Hydration, 1.0f);
    }
  }
  Damage(0.1f, 0.0f, maxHealth);
  loop = 0.0f;
  statusTicked_ = true;
}
