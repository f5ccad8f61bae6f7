#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/audio/audio_mixer.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "scripting/core/data_provider_default.h"
#include "scripting/core/i_data_provider.h"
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
  // Where the framework's music, sounds and voices play through; none plays them unrouted.
  engine::AudioMixerGroupPtr musicAudioMixer;
  engine::AudioMixerGroupPtr soundAudioMixer;
  engine::AudioMixerGroupPtr voiceAudioMixer;
  // Kept for the authoring tools, which show the framework's toolbar there; nothing reads them
  // while the game plays.
  bool forceDisplayInEditor = false;
  float toolbarPositionX = 10.0f;
  float toolbarPositionY = 10.0f;
  // The resource of the default save data provider.
  static constexpr std::string_view PROVIDER_PATH = "Velmora/provider.velmora.default";

  static std::shared_ptr<DatabaseGeneral> Load() { return LoadDatabase<DatabaseGeneral>(false); }
  // The provider in use, loaded from PROVIDER_PATH while none is set; without that resource, the
  // built-in one on the local preferences, so a store call never goes to a missing provider.
  std::shared_ptr<IDataProvider> GetDataProvider() {
    if (!provider) provider = engine::Resources::Load<IDataProvider>(PROVIDER_PATH);
    if (!provider) provider = std::make_shared<DataProviderDefault>();
    return provider;
  }
  // A missing one is ignored.
  void ChangeDataProvider(std::shared_ptr<IDataProvider> replacement) {
    if (replacement) provider = std::move(replacement);
  }

 private:
  std::shared_ptr<IDataProvider> provider;
};

}  // namespace Velmora::Core
