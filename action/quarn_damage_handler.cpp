/*
 * Turns hit and kill events into effects on one actor. A broadcast hit enters through
 * OnDamageDealt, an object message enters Damage directly, and both run the gates before
 * TakeDamage; a hit on the hard channel skips those gates and goes straight to TakeDamage.
 * TakeDamage lowers the character's health and raises the kill event once health is below 1, and
 * OnActorKilled then handles the death effects for the handler whose actor is the victim. The
 * static functions only compute from an actor's stats and change nothing.
 */
#include "action/quarn_damage_handler.h"

#include "action/actor_character_data.h"
#include "action/actors/actor_random.h"
#include "action/actors/character_stat.h"
#include "action/actors/quarn_animator.h"
#include "action/actors/quarn_audio.h"
#include "action/quarn_actor.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/member_table.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "foundation/events/actor_events.h"

namespace KORVEX::Actors {

bool QuarnDamageHandler::IsDamageCritical(const QuarnActor& actor, SolvaneGames::DamageType /*type*/) {
  // The comparison is strict, so a chance of 0 never gives a critical hit; with a chance of 0.25 a
  // draw of 0.1 is critical and a draw of 0.25 is not.
  return ActorRandom::Value() < CharacterStat(actor, &ActorCharacterData::criticalChance);
}

float QuarnDamageHandler::CalculateCriticalDamage(const QuarnActor& actor, float value,
                                                  SolvaneGames::DamageType /*type*/) {
  return value * CharacterStat(actor, &ActorCharacterData::criticalMultiplier);
}

float QuarnDamageHandler::CalculateMitigatedDamage(const QuarnActor& actor, float value,
                                                   SolvaneGames::DamageType /*type*/) {
  // Adding 1 leaves damage unchanged at resistance 0 instead of dividing by zero: 100 damage stays
  // 100 at resistance 0, becomes 50 at 1 and 25 at 3.
  return value / (CharacterStat(actor, &ActorCharacterData::resistance) + 1.0f);
}

void QuarnDamageHandler::RegisterMembers(engine::MemberTable& table) {
  // The message name differs from the method it reaches: it is bound to Damage, so hits sent this
  // way are still gated.
  table.RegisterMessage("TakeDamage", &QuarnDamageHandler::Damage);
}

void QuarnDamageHandler::Awake() {
  if (!actor) actor = GetComponent<QuarnActor>();
  ActorEvents::damageDealt.Add(*this, &QuarnDamageHandler::OnDamageDealt);
  // Bound to TakeDamage rather than Damage, so a hit on this channel also lands on a disabled
  // handler, a dead actor or the attacker itself.
  ActorEvents::damageDealtHard.Add(*this, &QuarnDamageHandler::TakeDamage);
  ActorEvents::actorKilled.Add(*this, &QuarnDamageHandler::OnActorKilled);
}

void QuarnDamageHandler::OnDestroy() {
  // Each removal mirrors an addition in Awake; a channel added there needs its counterpart here.
  ActorEvents::damageDealt.Remove(*this, &QuarnDamageHandler::OnDamageDealt);
  ActorEvents::damageDealtHard.Remove(*this, &QuarnDamageHandler::TakeDamage);
  ActorEvents::actorKilled.Remove(*this, &QuarnDamageHandler::OnActorKilled);
}

void QuarnDamageHandler::OnDamageDealt(SolvaneGames::DamageInfo& damageInfo) { Damage(damageInfo); }

void QuarnDamageHandler::Damage(SolvaneGames::DamageInfo& damageInfo) {
  if (!enabled() || !sceneObject().activeInHierarchy()) return;
  // A hit without an owner passes this test, so damage from no particular actor still counts.
  if (damageInfo.owner && damageInfo.owner == actor) return;
  if (actor && actor->isDead()) return;
  TakeDamage(damageInfo);
}

void QuarnDamageHandler::TakeDamage(SolvaneGames::DamageInfo& damageInfo) {
  // Every handler hears the broadcast, so this test is what keeps one hit from hurting all actors.
  if (damageInfo.targetHandler.get() != this || !actor) return;
  SpawnAll(damageSpawnObjects, damageInfo.owner);
  const std::shared_ptr<ActorCharacterData> character = actor->character;
  // Invincibility blocks only the loss of health; the spawned objects, the damaged event, the
  // sounds and the hit animation still follow.
  if (!actor->isInvincible && character) character->TakeDamage(damageInfo);
  OnActorDamagedEvent.Invoke();
  PlayHitSounds(damageInfo);
  // Death comes below 1, not at 0: a character left with 0.6 health is killed, one with exactly 1
  // survives.
  if (character && character->health < 1.0f) {
    // Local copies keep the same pair for the event and the log, even if a listener changes this
    // handler's actor or the damage record.
    const engine::Ref<QuarnActor> victim = actor;
    const engine::Ref<QuarnActor> killer = damageInfo.owner;
    ActorEvents::actorKilled.Raise(victim, killer);
    engine::Log::Info("Actor Killed(victim:{}, killer:{})", victim ? victim->sceneObject().name() : "",
                      killer ? killer->sceneObject().name() : "");
    // A killing hit ends here, so the hit animation is not started on top of the death.
    return;
  }
  // The actor is tested again because the listeners invoked above may have cleared it.
  const engine::Ref<QuarnAnimator> animator = actor ? actor->animator : nullptr;
  if (animator && !animator->hitFrontTriggers.empty()) {
    animator->ProcessAnimatorParameterList(animator->hitFrontTriggers, animator->hitAnimBlendValue);
  }
}

void QuarnDamageHandler::PlayHitSounds(const SolvaneGames::DamageInfo& damageInfo) {
  const engine::Ref<QuarnAudio> audio = actor ? actor->audio : nullptr;
  if (!audio) return;
  using SolvaneGames::DamageType;
  const bool sounding = damageInfo.type == DamageType::Crush || damageInfo.type == DamageType::Pierce ||
                        damageInfo.type == DamageType::Slash;
  if (sounding && audio->hitSounds && !audio->hitSounds->clips.empty() && audio->audioSource) {
    const auto oneShot = audio->hitSounds->PlayRandomOneShot(actor->sceneObject(), *audio->audioSource, false);
    StartRoutine(audio->hitSounds->QueueOneShotRemoval(oneShot));
  }
  if (!audio->hitPainSounds || audio->hitPainSounds->clips.empty()) return;
  const engine::AudioSource* source = audio->audioSource.get();
  // A pain sound may interrupt a playing one only after a set share of its clip: with a 2 second
  // clip and a gate of 0.5, a new one is allowed once more than 1 second has played. A source that
  // is playing without a clip blocks it.
  const bool mayCutIn = !source || !source->isPlaying() ||
                        (source->clip && source->time() > source->clip->length * audio->soundRepeatGate);
  if (mayCutIn) audio->PlayRandomSoundFromList(audio->hitPainSounds, false);
}

void QuarnDamageHandler::OnActorKilled(engine::Ref<QuarnActor> victim, engine::Ref<QuarnActor> killer) {
  // Without the null test, an empty victim would equal the empty actor of a handler that has none.
  if (!victim || victim != actor) return;
  if (hideMeshOnDeath) {
    for (const auto& mesh : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) mesh->SetEnabled(false);
  }
  SpawnAll(deathSpawnObjects, killer);
  OnActorKilledEvent.Invoke();
}

void QuarnDamageHandler::SpawnAll(const std::vector<engine::Ref<engine::SceneObject>>& templates,
                                  const engine::Ref<QuarnActor>& mover) const {
  for (const auto& made : templates) {
    if (!made) continue;
    // The place comes from this handler's object, but the rotation from the template, so the way
    // the actor faces has no influence.
    engine::SceneObject& instance = engine::Instantiate(made, transform().position(), made->transform().rotation());
    const auto body = instance.GetComponent<engine::Rigidbody>();
    const auto moverBody = mover ? mover->GetComponent<engine::Rigidbody>() : nullptr;
    // Velocity is handed over only when both the new object and the mover have a rigidbody;
    // otherwise the object keeps its own.
    if (inheritPhysicsForces && body && moverBody) body->SetVelocity(moverBody->velocity());
  }
}

}  // namespace KORVEX::Actors
