#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one kind, in the order they were enabled. Components add
// themselves on enable and leave on disable, so every entry is live.
template <class T>
class ComponentRegistry {
 public:
  void Add(T& component) {
    if (std::ranges::find(entries_, &component) == entries_.end()) entries_.push_back(&component);
  }
  void Remove(T& component) { std::erase(entries_, &component); }
  bool Contains(const T& component) const { return std::ranges::find(entries_, &component) != entries_.end(); }
  const std::vector<T*>& entries() const { return entries_; }

  // A copy to walk while game code runs, since it may enable or disable components; entries
  // disabled meanwhile should be skipped (see Contains).
  const std::vector<T*>& Snapshot() {
    snapshot_.assign(entries_.begin(), entries_.end());
    return snapshot_;
  }

 private:
  std::vector<T*> entries_;
  std::vector<T*> snapshot_;
};

}  // namespace engine
