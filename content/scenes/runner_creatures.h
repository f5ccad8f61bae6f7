#pragma once

#include <string_view>

#include "engine/core/scene.h"
#include "engine/math/vector.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/manager.h"

namespace content {

// The runner's land and its creatures, from the species' templates, each listed with the creature
// manager on the runner's camera.

// The manager's settings for this land, before it wakes: the lake's water, creatures that live
// wherever the camera is, and the species' templates offered for spawning.
void SetUpRunnerManager(Manager& manager);
// The ground beside the road with grass and a lake, made before the manager, which takes the
// terrain when it wakes.
void AddRunnerLand(engine::Scene& scene);
// Herds of plant eaters grazing beside the road, a hungry predator that hunts them, fliers above
// the road and swimmers in the lake.
void PopulateRunnerLand(Manager& manager);
// A copy of the named species' template at `position`, turned `yaw` degrees from +z, named
// `name`, touchable by the runner and listed with the manager.
Creature& PlaceCreature(Manager& manager, std::string_view species, std::string_view name, engine::Vector3 position,
                        float yaw = 0.0f);
// Keeps the creature asleep on its spot: a bed there is its one waypoint, always chosen, and it
// starts tired.
void SleepInPlace(engine::Scene& scene, Creature& creature);

}  // namespace content
