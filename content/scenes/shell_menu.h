#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace SolvaneGames::Managers {
class UIManager;
}

namespace content {

// The overlays the main menu's shell buttons open through the UI manager.
struct ShellTemplates {
  engine::Ref<engine::SceneObject> adCanvas;
  engine::Ref<engine::SceneObject> privacyCanvas;
};

ShellTemplates CreateShellTemplates();
void UseShellTemplates(SolvaneGames::Managers::UIManager& uiManager, const ShellTemplates& templates);

// The main menu's shell: the quit, privacy, how-to-play and advert buttons with menu-coloured
// labels, the preference-bound settings controls and the production credits, which its credits
// button shows and which roll once.
void BuildShellControls(engine::SceneObject& menu);

}  // namespace content
