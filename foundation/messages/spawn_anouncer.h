#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "foundation/timers/random_spawner.h"

namespace KORVEX {

// Announces what the random spawner on its object has spawned, in red, on the game's UI channel
// for on-screen messages (which no display hears), and plays its sound.
class SpawnAnouncer : public engine::Behaviour {
  ENGINE_COMPONENT(SpawnAnouncer)

 public:
  // {0} is the name of what was spawned.
  std::string anounceText;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<RandomSpawner> randomSpawner;

  void OnSpawn(engine::Ref<engine::SceneObject> spawned);

  void Awake() override;
};

}  // namespace KORVEX
