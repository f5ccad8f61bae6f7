#pragma once

#include <cstddef>
#include <typeinfo>

#include "casino/slots/slot_symbol.h"
#include "engine/core/component_of.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

// Whether `index` is a position of the list: configurations and supplied grids are read through
// this, so a short list is never read past its end.
template <class List>
bool SlotHolds(const List& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// The item at `index`, or nullptr when `index` is not a position of the list; for the same lists
// as SlotHolds, whose callers answer a miss with their fallback.
template <class List>
auto SlotAt(List& list, int index) -> decltype(&list[0]) {
  return SlotHolds(list, index) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// The cell of a grid (a list of rows per reel), or nullptr outside it.
template <class Grid>
auto SlotCellAt(Grid& grid, int reel, int row) -> decltype(&grid[0][0]) {
  auto* rows = SlotAt(grid, reel);
  return rows ? SlotAt(*rows, row) : nullptr;
}

// The symbol index a symbol object carries; -1 for none. Every evaluation reads it for each
// symbol of the window, so the component is first looked for by the address of its exact type's
// record, which costs a comparison where a cast would walk each component's class tree; a type
// recorded twice (across shared libraries) or derived from it is found by the cast.
inline int SymbolIndexOf(const engine::Ref<engine::SceneObject>& symbol) {
  if (!symbol) return -1;
  const engine::SceneObject& object = *symbol;
  for (const auto& component : object.components()) {
    const engine::Component& each = *component;
    if (&typeid(each) == &typeid(SlotSymbol)) return static_cast<const SlotSymbol&>(each).symbolIndex;
  }
  const auto info = object.GetComponent<SlotSymbol>();
  return info ? info->symbolIndex : -1;
}
