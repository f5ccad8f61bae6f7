/*
 * Gathers scene objects and data assets from a list of folders into one list of variants; on start
 * it does so for its own folders and discards the result.
 */
#include "foundation/settings/resource_manager.h"

#include "engine/core/resources.h"

std::vector<ResourceManager::LoadedResource> ResourceManager::LoadResources(
    const std::vector<std::string>& folderPaths) {
  std::vector<LoadedResource> loaded;
  // A folder listed twice contributes its resources twice.
  for (const std::string& folder : folderPaths) {
    for (auto& object : engine::Resources::LoadAll<engine::SceneObject>(folder)) loaded.emplace_back(object);
    for (auto& asset : engine::Resources::LoadAll<engine::DataAsset>(folder)) loaded.emplace_back(std::move(asset));
  }
  return loaded;
}

void ResourceManager::Start() { LoadResources(resourceFolderPaths); }
