/*
 * A touch by a living runner latches the gem and starts a coroutine that waits, hides the gem,
 * pays the point and destroys the object once its sound is over.
 */
#include "runner/life_gem.h"

#include "engine/core/object.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/renderer.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/physics/collider.h"
#include "runner/runner_player_controller.h"

namespace SolvaneGames::Runner {

void LifeGem::Awake() {
  rigidbody = GetComponent<engine::Rigidbody>();
  audioSource = GetComponent<engine::AudioSource>();
}

void LifeGem::OnCollisionEnter(const engine::Collision& /*collision*/) {
  if (rigidbody) rigidbody->SetUseGravity(false);
}

void LifeGem::OnTriggerEnter(engine::Collider& other) {
  if (collecting_) return;
  const engine::Ref<RunnerPlayerController> runner = other.GetComponentInParent<RunnerPlayerController>();
  // Leaving before the latch is set keeps the gem collectable after a dead runner's touch.
  if (!runner || runner->isDead()) return;
  collecting_ = true;
  player = runner;
  StartRoutine(Collect());
}

engine::Routine LifeGem::Collect() {
  co_await engine::Seconds(collectDelay);
  // Colliders are taken from this object alone, while meshes and particles are also switched off
  // in its children.
  for (const engine::Ref<engine::Collider>& collider : GetComponents<engine::Collider>()) collider->SetEnabled(false);
  for (const engine::Ref<engine::MeshRenderer>& mesh : GetComponentsInChildren<engine::MeshRenderer>()) {
    mesh->SetEnabled(false);
  }
  for (const engine::Ref<engine::SkinnedMeshRenderer>& mesh : GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
    mesh->SetEnabled(false);
  }
  for (const engine::Ref<engine::ParticleSystem>& particles : GetComponentsInChildren<engine::ParticleSystem>()) {
    particles->Stop();
  }
  if (audioSource) audioSource->Play();
  if (player) player->IncreaseLifeHeartScore(1);
  while (audioSource && audioSource->isPlaying()) co_await engine::NextFrame();
  // Destruction comes last because the audio source sits on this object and would go with it.
  engine::Destroy(engine::Ref<engine::Object>(sceneObject()));
}

}  // namespace SolvaneGames::Runner
