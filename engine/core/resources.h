#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/scene_object.h"

namespace engine {

namespace detail {
// One entry of the resources: a template (object) or a data asset, made on first use and kept
// for the Runtime.
struct Resource {
  std::string path;  // "Data/Audio/AudioSourceObj": folders, then the name, without extension
  Ref<SceneObject> object;
  std::shared_ptr<DataAsset> asset;
};
const Resource* FindResource(std::string_view path);
// Everything under the folder and its subfolders: by folder, then by name.
std::vector<const Resource*> ResourcesIn(std::string_view folder);
}  // namespace detail

// Resources by path: templates and data assets that content registers, and data files under the
// resources folder (read as TextAsset, by path without extension). Paths use "/" and no
// extension. What is not found, or is of another type, loads as none.
class Resources {
 public:
  // Templates are built on first load and kept for the Runtime.
  static void RegisterTemplate(std::string path, std::function<void(SceneObject& root)> builder);
  // Assets are made on first load and shared for the Runtime; their name is the path's last part.
  static void RegisterAsset(std::string path, std::function<std::shared_ptr<DataAsset>()> make);
  // Where data files are read from; by default "content/resources" under the working folder.
  static void SetFolder(std::filesystem::path folder);

  // T is SceneObject or a component type (then the template's root component) and answers a
  // Ref, or a data asset type and answers a shared_ptr.
  template <class T>
  static auto Load(std::string_view path) {
    return From<T>(detail::FindResource(path));
  }
  template <class T>
  static auto LoadAll(std::string_view folder) {
    std::vector<decltype(From<T>(nullptr))> found;
    for (const detail::Resource* resource : detail::ResourcesIn(folder)) {
      if (auto item = From<T>(resource)) found.push_back(std::move(item));
    }
    return found;
  }

 private:
  template <class T>
  static auto From(const detail::Resource* resource) {
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      return resource ? std::dynamic_pointer_cast<T>(resource->asset) : std::shared_ptr<T>();
    } else if constexpr (std::is_same_v<T, SceneObject>) {
      return resource ? resource->object : Ref<SceneObject>();
    } else {
      static_assert(std::is_base_of_v<Component, T>, "resources are objects, components or data assets");
      return resource && resource->object ? resource->object->GetComponent<T>() : Ref<T>();
    }
  }
};

}  // namespace engine
