/*
 * Keeps records in reusable slots and hands out index-plus-generation handles, so a handle that
 * outlives its record finds nothing instead of the slot's next occupant. Adding reuses the most
 * recently freed slot or appends one; removing destroys the record, advances the generation and
 * frees the index. Growing the vector moves just the owning pointers, which keeps record addresses
 * stable.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/assert.h"

namespace engine {

// Records behind generation-checked handles; a record never moves while it lives.
template <typename Record, typename Handle>
class SlotTable {
 public:
  Handle Add(std::unique_ptr<Record> record) {
    std::uint32_t index;
    if (free_.empty()) {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back({});
    } else {
      index = free_.back();
      free_.pop_back();
    }
    slots_[index].record = std::move(record);
    return {index, slots_[index].generation};
  }

  Record* Find(Handle handle) const {
    if (handle.index >= slots_.size() || slots_[handle.index].generation != handle.generation) {
      return nullptr;
    }
    return slots_[handle.index].record.get();
  }

  // Skips the generation check, so it answers with whichever record holds the slot now, or null
  // when the slot is free.
  Record* AtSlot(std::uint32_t index) const { return index < slots_.size() ? slots_[index].record.get() : nullptr; }
  Handle HandleAt(std::uint32_t index) const {
    ENGINE_ASSERT(index < slots_.size(), "a slot index from a live record");
    return {index, slots_[index].generation};
  }

  void Remove(Handle handle) {
    if (Find(handle) == nullptr) {
      return;
    }
    Slot& slot = slots_[handle.index];
    slot.record.reset();
    // Outdates the handles given out for this record. On wrapping past 4294967295 the count skips
    // 0, so a handle with generation 0 never matches a slot.
    if (++slot.generation == 0) {
      slot.generation = 1;
    }
    free_.push_back(handle.index);
  }

  template <typename Visit>
  void ForEach(Visit&& visit) const {
    // `visit` must not add records, since growing the vector would invalidate this loop; removing
    // is fine because slots are never erased.
    for (const Slot& slot : slots_) {
      if (slot.record) {
        visit(*slot.record);
      }
    }
  }

 private:
  struct Slot {
    std::unique_ptr<Record> record;
    std::uint32_t generation = 1;
  };

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
