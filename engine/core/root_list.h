#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class SceneObject;
}

namespace engine::detail {

// The root objects of a scene, in order. Each root knows its place, so taking one out only empties
// its entry; the gaps close the next time the list is read. Destroying many roots in one frame
// then costs each one a constant, not a search and a shift of the whole list.
class RootList {
 public:
  // At the end, gaps or not.
  void Add(SceneObject& object);
  // At `at` (at most size()): the roots from there move one place on.
  void Insert(std::size_t at, SceneObject& object);
  void Remove(SceneObject& object);
  void Clear();
  std::size_t IndexOf(const SceneObject& object) const;

  std::size_t size() const { return items_.size() - gaps_; }
  bool empty() const { return size() == 0; }
  // Valid until the list changes.
  const std::vector<SceneObject*>& items() const;
  auto begin() const { return items().begin(); }
  auto end() const { return items().end(); }

 private:
  void CloseGaps() const;
  static void Place(SceneObject& object, std::size_t index);

  mutable std::vector<SceneObject*> items_;
  mutable std::size_t gaps_ = 0;
};

}  // namespace engine::detail
