#pragma once

#include "content/templates/game_templates.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace content {

// The video poker scene: a free-cursor round started with the scene, the core with its UI root
// ("Layers" and its five layers), and the return-to-menu button that ends the round.
void BuildVideoPokerScene(engine::Scene& scene, const GameTemplates& templates);
// The video poker's UI root on `root`: "Layers" with "Game", "Window", "HUD", "Popup" and
// "Blackscreen".
void BuildVideoPokerUi(engine::SceneObject& root);
// The video poker's resources for the current Runtime: the pay table is a data file; this adds
// the audio container, sources and clips, and the screens' UI templates.
void RegisterVideoPokerResources();
// The main menu's "Video Poker" button, which loads the video poker scene.
void BuildVideoPokerButton(engine::SceneObject& menu);

}  // namespace content
