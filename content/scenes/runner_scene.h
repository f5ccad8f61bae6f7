#pragma once

#include "content/templates/game_templates.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace content {

// The runner: a four-lane road with creatures of every size, obstacles and life gems ahead of the
// player's creature, its hearts and life-gain meters, and a round that the scene starts and the
// runner's death ends in the round summary.
void BuildRunnerScene(engine::Scene& scene, const GameTemplates& templates);
// The main menu's "Runner" button, which loads the runner scene.
void BuildRunnerButton(engine::SceneObject& menu);

}  // namespace content
