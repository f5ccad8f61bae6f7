#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "scripting/core/i_database.h"

namespace Velmora::Core {

// The framework's general settings.
class DatabaseGeneral : public IDatabase {
 public:
  static constexpr std::string_view kFullName = "Velmora.Core.DatabaseGeneral";

  // How the framework's canvases render.
  enum class GENERAL_SCREEN_SPACE { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpaceCamera = 2 };

  GENERAL_SCREEN_SPACE generalRenderMode = GENERAL_SCREEN_SPACE::ScreenSpaceOverlay;
  // Templates of the framework's messages and of the on-screen stick.
  engine::Ref<engine::SceneObject> prefabSimpleMessage;
  engine::Ref<engine::SceneObject> prefabFloatingMessage;
  engine::Ref<engine::SceneObject> prefabTouchstick;
  // Whether the scenes record takes part in saving.
  bool saveScenes = true;

  static std::shared_ptr<DatabaseGeneral> Load() { return LoadDatabase<DatabaseGeneral>(false); }
};

}  // namespace Velmora::Core
