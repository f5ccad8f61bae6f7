#pragma once

#include "engine/core/scene_object.h"

namespace KORVEX {
class SceneLoader;
}

namespace content {

// The splash: the logo and its backdrop fade in after a short wait, stay, fade out, and then the
// splash sends `loader` the login scene's name.
void BuildSplash(engine::SceneObject& root, KORVEX::SceneLoader& loader);

}  // namespace content
