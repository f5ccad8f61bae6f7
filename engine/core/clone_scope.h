#pragma once

#include <deque>
#include <unordered_map>

#include "engine/core/handle_table.h"

namespace engine::detail {

// Set up while an object hierarchy is copied: every original object and component has a reserved
// handle for its copy. Objects constructed meanwhile take the queued handles in order, and Refs
// copied while remapping is on point to the copies.
class CloneScope {
 public:
  CloneScope();
  ~CloneScope();
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;

  HandleTable::Handle Reserve(HandleTable::Handle original);
  // The next object constructed takes the handle reserved for this original.
  void QueueFor(HandleTable::Handle original);
  void SetRemapping(bool on) { CloneRemap::active_ = on ? this : nullptr; }
  // Refs copied while it lives point to the copies.
  class Remapping {
   public:
    explicit Remapping(CloneScope& scope) : scope_(scope) { scope_.SetRemapping(true); }
    ~Remapping() { scope_.SetRemapping(false); }
    Remapping(const Remapping&) = delete;
    Remapping& operator=(const Remapping&) = delete;

   private:
    CloneScope& scope_;
  };
  HandleTable::Handle Map(HandleTable::Handle handle) const;

  // For Object's constructors: a queued handle, if any.
  static bool TakeQueued(HandleTable::Handle& handle);

 private:
  struct HandleHash {
    std::size_t operator()(HandleTable::Handle handle) const {
      return (static_cast<std::size_t>(handle.slot) << 32) ^ handle.generation;
    }
  };
  std::unordered_map<HandleTable::Handle, HandleTable::Handle, HandleHash> copies_;
  std::deque<HandleTable::Handle> queued_;
  CloneScope* outer_;
  static inline CloneScope* current_ = nullptr;
};

}  // namespace engine::detail
