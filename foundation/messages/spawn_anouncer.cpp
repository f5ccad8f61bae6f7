/*
 * Turns a spawn reported by a RandomSpawner on the same object into a red on-screen message and a
 * sound. Awake looks both components up, and either may be absent.
 */
#include "foundation/messages/spawn_anouncer.h"

#include "engine/text/composite_format.h"
#include "foundation/events/game_events.h"

namespace KORVEX {

void SpawnAnouncer::Awake() {
  audioSource = GetComponent<engine::AudioSource>();
  randomSpawner = GetComponent<RandomSpawner>();
  if (randomSpawner) randomSpawner->onItemSpawned.AddListener(*this, &SpawnAnouncer::OnSpawn);
}

void SpawnAnouncer::OnSpawn(engine::Ref<engine::SceneObject> spawned) {
  // A null object is still announced, with an empty name for {0}.
  const std::string name = spawned ? spawned->name() : std::string();
  SolvaneGames::Events::GameEvents::UI::spawnOnScreenMessage.Raise(engine::Format(anounceText, name),
                                                                   engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
  if (audioSource) audioSource->Play();
}

}  // namespace KORVEX
