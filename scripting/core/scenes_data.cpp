/*
 * Follows scene loads and unloads as names, so that a load can rebuild the same layout.
 */
#include "scripting/core/scenes_data.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace Velmora::Core {

void ScenesData::Add(std::string_view name, engine::LoadSceneMode mode) {
  if (mode == engine::LoadSceneMode::Additive) {
    additiveScenes.emplace_back(name);
    return;
  }
  mainScene = name;
  additiveScenes.clear();
}

void ScenesData::Remove(std::string_view name) {
  // A scene loaded additively twice is listed twice, and one unload takes out one entry; mainScene
  // stays as it is.
  const auto found = std::find(additiveScenes.begin(), additiveScenes.end(), name);
  if (found != additiveScenes.end()) additiveScenes.erase(found);
}

void ScenesData::ResetData() {
  mainScene = engine::SceneManager::GetActiveScene().name();
  additiveScenes.clear();
}

}  // namespace Velmora::Core
