/*
 * Runs a pickup from contact to its return to the pool. DoPickupItem either collects the item or
 * refuses it, and both paths queue a despawn that waits for the sound and ends in HandBack. Update
 * moves the item, starts its settling and can also hand back a collected one. OnDisable resets the
 * flags and components so that a pooled object can be picked up again.
 */
#include "action/pickup_item.h"

#include "action/buff_display.h"
#include "engine/core/find.h"
#include "engine/core/scene_object.h"
#include "foundation/events/game_events.h"
#include "foundation/pooling/pool_manager.h"

using SolvaneGames::Events::GameEvents;

void PickupItem::Initialize() {
  bobReference_ = transform();
  parentBody_ = SolvaneGames::ParentBody(transform());
  audioSource_ = GetComponent<engine::AudioSource>();
  renderer_ = GetComponentInChildren<engine::Renderer>();
  collider_ = GetComponent<engine::Collider>();
  if (!despawnTimer_) despawnTimer_ = GetComponentInParent<KORVEX::ObjectPooling::DespawnTimer>();
  if (audioSource_) SolvaneGames::SetUpPickupSound(*audioSource_, pickupSound, true);
  motion.Prepare(authorizedTags);
}

engine::SceneObject& PickupItem::PickupObject() const { return SolvaneGames::PickupObjectOf(transform()); }

void PickupItem::Update() {
  if (bobReference_) motion.Move(*bobReference_);
  // This and QueueDespawn can both reach the end of the sound; handedBack_ lets only the first
  // release the object.
  if (isPickedUp_ && !SoundPlaying() && despawnTimer_) HandBack();
  // Checked after the hand-back above, which may have deactivated the object, so that no settling
  // routine is started on it.
  if (sceneObject().activeInHierarchy()) StartSettling();
}

void PickupItem::StartSettling() {
  // settling_ keeps later frames from starting a second routine while the body rests; OnDisable
  // clears it.
  if (settling_ || !SolvaneGames::HasSettled(parentBody_)) return;
  settling_ = true;
  StartRoutine(SolvaneGames::MakeKinematicAfter(parentBody_, motion.isKinematicDelay));
}

void PickupItem::OnDisable() {
  if (collider_) collider_->SetEnabled(true);
  if (renderer_) renderer_->SetEnabled(true);
  isPickedUp_ = false;
  handedBack_ = false;
  settling_ = false;
  // The body is made dynamic again so that a reused item can fall and settle anew.
  if (parentBody_) parentBody_->SetIsKinematic(false);
}

void PickupItem::Collect() {
  // Set before the listeners run, so a contact they cause finds the item already taken.
  isPickedUp_ = true;
  onPickUp.Invoke();
  if (collider_) collider_->SetEnabled(false);
  // Only the collider and renderer go off; the object itself stays active so that its sound and
  // routine can run on.
  if (renderer_) renderer_->SetEnabled(false);
  if (audioSource_) audioSource_->Play();
}

void PickupItem::DoPickupItem(engine::Collider& other) {
  if (isPickedUp_ || !SolvaneGames::IsAuthorized(authorizedTags, other) || !buffData) return;
  if (Refuses()) {
    SolvaneGames::PostPickupMessage(buffData->pickupFailMessage, powerupName, pickupMessageColor);
  } else {
    Collect();
    SolvaneGames::PostPickupMessage(buffData->pickupMessage, powerupName, pickupMessageColor);
    GameEvents::Gameplay::applyBuff.Raise(buffData);
  }
  // A refused item is queued too, so it also leaves after the contact.
  StartRoutine(QueueDespawn());
}

// Needs buffData, which the caller has checked. Harmless buffs are always accepted and harmful
// ones other than HEALTH always refused; harmful HEALTH is refused only while a SHIELD buff is
// displayed.
bool PickupItem::Refuses() const {
  if (!buffData->isHarmful()) return false;
  if (buffData->buffType != BuffTypes::HEALTH) return true;
  const engine::Ref<BuffDisplay> display = engine::FindObjectOfType<BuffDisplay>();
  return display && display->HasBuff(BuffTypes::SHIELD);
}

engine::Routine PickupItem::QueueDespawn() {
  while (SoundPlaying()) co_await engine::NextFrame();
  HandBack();
}

void PickupItem::HandBack() {
  if (handedBack_) return;
  // Set before onDespawn, so a listener that leads back here cannot release the object twice.
  handedBack_ = true;
  onDespawn.Invoke();
  KORVEX::ObjectPooling::PoolManager::ReleaseGameObjectToPool(PickupObject());
}
