#pragma once

#include <string>
#include <vector>

#include "engine/core/root_list.h"
#include "engine/core/scene.h"

namespace engine {
class SceneObject;
}

namespace engine::detail {

// What a Scene handle stands for. Kept for the Runtime's life, so stale handles stay answerable.
class SceneData {
 public:
  SceneData(int id, std::string name, int buildIndex) : id(id), name(std::move(name)), buildIndex(buildIndex) {}

  Scene handle() const { return Scene(id); }

  const int id;
  const std::string name;
  const int buildIndex;
  bool loaded = true;
  // While its builder runs, its objects do not live yet.
  bool building = false;
  // While its objects are destroyed, new roots go elsewhere.
  bool unloading = false;
  RootList roots;
};

}  // namespace engine::detail
