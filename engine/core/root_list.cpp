/*
 * Keeps the root pointers and each object's rootIndex_ in step, so that a root is found without a
 * search. Removal leaves a null entry and counts it; reading or inserting first closes the gaps
 * and renumbers.
 */
#include "engine/core/root_list.h"

#include "engine/core/assert.h"
#include "engine/core/scene_object.h"

namespace engine::detail {

void RootList::Place(SceneObject& object, std::size_t index) { object.rootIndex_ = index; }

void RootList::Add(SceneObject& object) {
  Place(object, items_.size());
  items_.push_back(&object);
}

void RootList::Insert(std::size_t at, SceneObject& object) {
  // `at` counts roots without gaps, so the gaps must close before it can serve as a position.
  CloseGaps();
  ENGINE_ASSERT(at <= items_.size(), "a root goes into the list or at its end");
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), &object);
  for (std::size_t i = at; i < items_.size(); ++i) Place(*items_[i], i);
}

void RootList::Remove(SceneObject& object) {
  const std::size_t index = object.rootIndex_;
  // An object that is not in this list, or was already removed, fails this test and changes
  // nothing.
  if (index >= items_.size() || items_[index] != &object) return;
  items_[index] = nullptr;
  ++gaps_;
}

void RootList::Clear() {
  items_.clear();
  gaps_ = 0;
}

std::size_t RootList::IndexOf(const SceneObject& object) const {
  CloseGaps();
  ENGINE_ASSERT(object.rootIndex_ < items_.size() && items_[object.rootIndex_] == &object,
                "an object without a parent is a root of its scene");
  return object.rootIndex_;
}

const std::vector<SceneObject*>& RootList::items() const {
  CloseGaps();
  return items_;
}

void RootList::CloseGaps() const {
  if (gaps_ == 0) return;
  std::size_t kept = 0;
  // Compacts in place: kept never passes the entry being read. [A, null, C] becomes [A, C], and
  // C's index goes from 2 to 1.
  for (SceneObject* object : items_) {
    if (!object) continue;
    Place(*object, kept);
    items_[kept++] = object;
  }
  items_.resize(kept);
  gaps_ = 0;
}

}  // namespace engine::detail
