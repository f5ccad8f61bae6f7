#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace content {

// The main menu's social panel: the social operations, the registration form and the
// leaderboard rows, with the account values beside it.
void BuildSocialPanel(engine::SceneObject& root, const std::string& leaderboardId);

}  // namespace content
