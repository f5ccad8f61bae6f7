#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

// Loads the scene's resource folders once, early, when it starts.
class ResourceManager : public engine::Behaviour {
  ENGINE_COMPONENT(ResourceManager)

 public:
  using LoadedResource = std::variant<engine::Ref<engine::SceneObject>, std::shared_ptr<engine::DataAsset>>;

  std::vector<std::string> resourceFolderPaths;

  // Every resource under the folders, folder by folder; within one, its templates, then its data
  // assets.
  static std::vector<LoadedResource> LoadResources(const std::vector<std::string>& folderPaths);

  void Start() override;
};
