#pragma once

#include "content/scenes/deployment.h"
#include "content/templates/game_templates.h"
#include "engine/core/scene.h"

namespace SolvaneGames::Managers {
class UIManager;
}

namespace content {

// The builders of the build list's scenes.
void BuildSplashScene(engine::Scene& scene, const Deployment& deployment);
void BuildLoginScene(engine::Scene& scene, const Deployment& deployment, const GameTemplates& templates);
void BuildMainMenuScene(engine::Scene& scene, const GameTemplates& templates);
void BuildGameScene(engine::Scene& scene, const GameTemplates& templates);
// The scene's UI manager with the shell's templates.
SolvaneGames::Managers::UIManager& AddUIManager(engine::Scene& scene, const GameTemplates& templates);

}  // namespace content
