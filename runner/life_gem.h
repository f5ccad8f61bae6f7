#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class Collider;
class Collision;
}  // namespace engine

namespace SolvaneGames::Runner {

class RunnerPlayerController;

// The life-gain collectible: a living runner's first touch collects it once. After collectDelay
// seconds of game time it goes silent and invisible, plays its sound, gives the runner one
// life-gain point (also when the runner died meanwhile) and is destroyed when the sound ends.
// Landing turns its gravity off. It needs a rigid body and an audio source on its own object.
class LifeGem : public engine::Behaviour {
  ENGINE_COMPONENT(LifeGem)

 public:
  float collectDelay = 0.335f;
  // The gem's own, taken when it is created.
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Rigidbody> rigidbody;
  // The runner collecting it.
  engine::Ref<RunnerPlayerController> player;

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Collect();

  bool collecting_ = false;
};

}  // namespace SolvaneGames::Runner
