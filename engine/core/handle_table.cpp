/*
 * Hands out slot and generation handles for objects, and lets a deep copy translate handles of the
 * originals into those of the copies. Reserve takes a freed slot or grows the table, Bind fills
 * it, and Release empties it and puts it up for reuse. A CloneScope reserves through the same
 * table before the copies exist and records each pair for Map. Scopes nest through current_, so
 * they must end innermost first.
 */
#include "engine/core/handle_table.h"

#include "engine/core/assert.h"
#include "engine/core/clone_scope.h"

namespace engine::detail {

HandleTable::Handle HandleTable::Reserve() {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& slot = slots_[index];
  // A new slot goes from 0 to 1; Release makes it 2 and the next Reserve 3, so handles of
  // generation 1 no longer match. On wraparound 0 is skipped, since it means no object.
  ++slot.generation;
  if (slot.generation == 0) ++slot.generation;
  slot.object = nullptr;
  return {index, slot.generation};
}

HandleTable::Handle HandleTable::Allocate(Object* object) {
  Handle handle = Reserve();
  Bind(handle, object);
  return handle;
}

void HandleTable::Bind(Handle handle, Object* object) {
  ENGINE_ASSERT(
      handle.slot < slots_.size() && slots_[handle.slot].generation == handle.generation && !slots_[handle.slot].object,
      "a handle is bound once, to the slot Reserve set aside");
  slots_[handle.slot].object = object;
}

void HandleTable::Release(Handle handle) {
  if (handle.generation == 0 || handle.slot >= slots_.size()) return;
  Slot& slot = slots_[handle.slot];
  // A stale or repeated release stops here; otherwise the slot would enter free_ twice and be
  // given to two objects.
  if (slot.generation != handle.generation) return;
  slot.object = nullptr;
  ++slot.generation;
  if (slot.generation == 0) ++slot.generation;
  free_.push_back(handle.slot);
}

HandleTable::Handle CloneRemap::Map(HandleTable::Handle handle) {
  return static_cast<const CloneScope*>(active_)->Map(handle);
}

CloneScope::CloneScope() : outer_(current_) { current_ = this; }

CloneScope::~CloneScope() {
  ENGINE_ASSERT(current_ == this, "copy scopes end in the reverse order of their start");
  SetRemapping(false);
  // Reserved handles whose copy never came to be (a failed copy) go back to the table.
  for (const auto& [original, copy] : copies_) {
    // A copy that was bound and has since been released also resolves to null, but its old
    // generation makes Release ignore it.
    if (!HandleTable::Resolve(copy)) HandleTable::Release(copy);
  }
  current_ = outer_;
}

HandleTable::Handle CloneScope::Reserve(HandleTable::Handle original) {
  HandleTable::Handle copy = HandleTable::Reserve();
  copies_[original] = copy;
  return copy;
}

// Reserve must have run for the original: at() throws when no copy is recorded.
void CloneScope::QueueFor(HandleTable::Handle original) { queued_.push_back(copies_.at(original)); }

HandleTable::Handle CloneScope::Map(HandleTable::Handle handle) const {
  auto found = copies_.find(handle);
  return found == copies_.end() ? handle : found->second;
}

// Reads the innermost scope only, in first-in, first-out order; `handle` is left untouched when
// the answer is false.
bool CloneScope::TakeQueued(HandleTable::Handle& handle) {
  if (!current_ || current_->queued_.empty()) return false;
  handle = current_->queued_.front();
  current_->queued_.pop_front();
  return true;
}

}  // namespace engine::detail
