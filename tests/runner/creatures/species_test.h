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
    return SignAlong(creature, creature.transform().forward());
  }
  // The sign of the velocity along the creature's right axis.
  static int RightSign(const CreatureSpecies& creature) { return SignAlong(creature, creature.transform().right()); }
  static int SignAlong(const CreatureSpecies& creature, engine::Vector3 axis) {
    const float along = glm::dot(creature.body->velocity(), axis);
    return along > 1e-6f ? 1 : along < -1e-6f ? -1 : 0;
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
