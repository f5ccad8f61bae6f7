/*
 * Runs a pick-up from idle motion to removal. Enabling starts the bobbing routine, Update watches
 * for the parent body to settle, and the first authorized contact hides the object, plays its
 * sound, posts the message and sends the boost. The object outlives the contact so that the sound
 * can finish, and `isPickedUp_` marks that last phase.
 */
#include "action/character_powerup.h"

#include "action/actor_character_data.h"
#include "action/actors/character_stat.h"
#include "action/quarn_actor.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"

void CharacterPowerup::Initialize() {
  parentBody_ = SolvaneGames::ParentBody(transform());
  bobReference_ = transform();
  audioSource_ = GetComponent<engine::AudioSource>();
  renderer_ = GetComponentInChildren<engine::Renderer>();
  collider_ = GetComponent<engine::Collider>();
  if (audioSource_) SolvaneGames::SetUpPickupSound(*audioSource_, pickupSound, false);
  motion.Prepare(authorizedTags);
}

void CharacterPowerup::OnEnable() {
  settling_ = false;
  StartRoutine(Bob());
}

engine::Routine CharacterPowerup::Bob() {
  while (true) {
    // `bobReference_` is set by Initialize, which may not have run yet when OnEnable starts this
    // routine, so an empty one costs a frame's wait instead of a null access.
    if (!bobReference_) co_await engine::NextFrame();
    if (bobReference_) motion.Move(*bobReference_);
    co_await engine::NextFrame();
  }
}

void CharacterPowerup::Update() {
  if (isPickedUp_ && !(audioSource_ && audioSource_->isPlaying())) engine::Destroy(sceneObject());
  // A negative delay turns settling off; `settling_` keeps the routine from being started again on
  // every later frame.
  if (settling_ || motion.isKinematicDelay < 0.0f || !SolvaneGames::HasSettled(parentBody_)) return;
  settling_ = true;
  StartRoutine(SolvaneGames::MakeKinematicAfter(parentBody_, motion.isKinematicDelay));
}

void CharacterPowerup::OnTriggerEnter(engine::Collider& other) {
  if (isPickedUp_ || !SolvaneGames::IsAuthorized(authorizedTags, other)) return;
  // Set at once, so another contact while the sound still plays cannot grant the boost twice.
  isPickedUp_ = true;
  if (collider_) collider_->SetEnabled(false);
  if (renderer_) renderer_->SetEnabled(false);
  if (audioSource_) audioSource_->Play();
  SolvaneGames::PostPickupMessage(pickupMessage, powerupName, SolvaneGames::kPowerUpMessageColor);
  ApplyBooster(engine::FindObjectOfType<KORVEX::Actors::QuarnActor>(), powerupType, powerupValue);
  StartRoutine(QueueSelfDestruct());
}

void CharacterPowerup::ApplyBooster(const engine::Ref<KORVEX::Actors::QuarnActor>& receiver, BoosterTypes type,
                                    std::int32_t value) {
  // Without an actor in the scene the boost is dropped, though the pick-up is still used up.
  if (!receiver) return;
  using KORVEX::Actors::ActorCharacterData;
  const auto send = [&](const char* message, float ActorCharacterData::*base) {
    // A value of 25 on a base of 80 sends 25 / 100 * 80 = 20; the cast comes first because integer
    // division would give 0.
    const float amount = static_cast<float>(value) / 100.0f * KORVEX::Actors::CharacterStat(*receiver, base);
    receiver->BroadcastMessage(message, amount, engine::SendMessageOptions::DontRequireReceiver);
  };
  switch (type) {
    case BoosterTypes::ARMOR:
      return send("ApplyArmor", &ActorCharacterData::maxShield);
    case BoosterTypes::POWER:
      return send("ApplyPower", &ActorCharacterData::strength);
    case BoosterTypes::SHIELD:
      return send("ApplyShield", &ActorCharacterData::armor);
    case BoosterTypes::SPEED:
      return send("ApplySpeed", &ActorCharacterData::agility);
  }
}

engine::Routine CharacterPowerup::QueueSelfDestruct() {
  while (audioSource_ && audioSource_->isPlaying()) co_await engine::NextFrame();
  engine::Destroy(SolvaneGames::PickupObjectOf(transform()));
}
