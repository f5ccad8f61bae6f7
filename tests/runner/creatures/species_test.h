#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "runner/creatures/species.h"
#include "tests/runner/creatures/creature_scene.h"

namespace creatures_test {

// A dry scene for one species at a time: water far below, so the creatures stand on ground.
class SpeciesTest : public CreatureTest {
 protected:
  SpeciesTest() { AddDryManager(); }

  // The creature after its first step, its statuses held still.
  template <class Species>
  Species& Started(Species& creature) {
    runtime.Step();
    creature.loopTick = 1e6f;
    return creature;
  }
  // Shows `state` at normalised time `time` in the next fixed step, with the propulsion on.
  static void Show(CreatureSpecies& creature, const char* state, float time) {
    creature.anm->Play(state, 0, time);
    creature.speed = 1.0f;
    creature.body->SetVelocity(engine::Vector3(0.0f));
  }
  static std::vector<std::string> Played(const engine::AudioSource& source) {
    std::vector<std::string> names;
    for (const engine::OneShot& shot : source.playback().oneShots()) names.push_back(shot.clip->name);
    return names;
  }
  // The sign of the velocity along the creature's forward axis.
  static int ForwardSign(const CreatureSpecies& creature) {
    const float forward = glm::dot(creature.body->velocity(), creature.transform().forward());
    return forward > 1e-6f ? 1 : forward < -1e-6f ? -1 : 0;
  }

  void AddDryManager() {
    AddManager([](Manager& m) { m.WaterAlt = -100.0f; });
  }
  void Fresh() {
    Restart();
    AddDryManager();
  }
};

}  // namespace creatures_test
