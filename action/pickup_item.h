#pragma once

#include <memory>
#include <string>
#include <vector>

#include "action/buff_data.h"
#include "action/pickup_motion.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/fx/renderer.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/pooling/despawn_timer.h"

// A pooled collectible that grants a buff. It sits on a child with the audio source and trigger
// collider; its parent, the pick-up's object, carries the body and is what goes back to the pool,
// once per collection, when the pick-up sound is over. Harmful buffs are refused (see DoPickupItem).
// Returning to the pool makes it collectable again.
class PickupItem : public engine::Behaviour {
  ENGINE_COMPONENT(PickupItem)

 public:
  std::string powerupName = "New Powerup";
  std::shared_ptr<BuffData> buffData;
  // Empty: "Player" only.
  std::vector<std::string> authorizedTags;
  engine::Color pickupMessageColor{1.0f, 0.5f, 0.0f, 1.5f};
  SolvaneGames::PickupMotion motion;
  engine::AudioClipPtr pickupSound;
  engine::SceneEvent<> onPickUp;
  // Raised as the object goes back to the pool.
  engine::SceneEvent<> onDespawn;

  bool isPickedUp() const { return isPickedUp_; }
  // Takes the references and sets up the sound; the start does it once.
  virtual void Initialize();

  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override { DoPickupItem(other); }

 protected:
  void Start() override { Initialize(); }

  // The parent when there is one: what is pooled or destroyed.
  engine::SceneObject& PickupObject() const;
  bool SoundPlaying() const { return audioSource_ && audioSource_->isPlaying(); }
  // Hides it and starts the pick-up sound.
  void Collect();
  void StartSettling();

  bool isPickedUp_ = false;
  engine::Ref<engine::Transform> bobReference_;
  engine::Ref<engine::Rigidbody> parentBody_;
  engine::Ref<engine::AudioSource> audioSource_;
  engine::Ref<engine::Renderer> renderer_;
  engine::Ref<engine::Collider> collider_;
  engine::Ref<KORVEX::ObjectPooling::DespawnTimer> despawnTimer_;

 private:
  void DoPickupItem(engine::Collider& other);
  // A harmful buff is refused, a health one only while a shield shows.
  bool Refuses() const;
  engine::Routine QueueDespawn();
  // The one way back to the pool, whichever of the frame step and the despawn routine comes first.
  void HandBack();

  bool handedBack_ = false;
  bool settling_ = false;
};
