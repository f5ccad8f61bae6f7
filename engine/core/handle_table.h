#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

namespace detail {

// Slot + generation handles for every live engine object. One table serves the whole process and
// generations only grow, so a handle from an earlier Runtime never matches a later object.
class HandleTable {
 public:
  struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const Handle&) const = default;
  };

  static Handle Allocate(Object* object);
  // Takes a slot that Reserve set aside earlier (object copies get their slots before they
  // exist).
  static Handle Reserve();
  static void Bind(Handle handle, Object* object);
  static void Release(Handle handle);

  // Asks for the handle's slot ahead of a Resolve, without reading it.
  static void Prefetch(Handle handle) {
    if (handle.slot < slots_.size()) __builtin_prefetch(&slots_[handle.slot]);
  }

  static Object* Resolve(Handle handle) {
    if (handle.generation == 0 || handle.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  static inline std::vector<Slot> slots_;
  static inline std::vector<std::uint32_t> free_;
};

// While an object hierarchy is being copied, handles of the originals map to those of the copies,
// so references inside the copy point into the copy. Set by the deep copy only.
class CloneRemap {
 public:
  static HandleTable::Handle Map(HandleTable::Handle handle);
  static bool active() { return active_ != nullptr; }

 private:
  friend class CloneScope;
  static inline const void* active_ = nullptr;
};

}  // namespace detail
}  // namespace engine
