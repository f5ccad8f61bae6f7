#pragma once

#include "engine/core/scene_object.h"

namespace KORVEX {
class SceneLoader;
}

namespace content {

// The loading screen under the loader's object, so it survives with the loader: a canvas above
// every other one whose group the loader fades in for each shown load, a progress bar and a
// filling image that follow the load, and a fade-out once the load has completed. It never
// catches a click.
void BuildLoadingScreen(engine::SceneObject& loaderRoot, KORVEX::SceneLoader& loader);

}  // namespace content
