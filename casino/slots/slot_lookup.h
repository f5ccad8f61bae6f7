#pragma once

#include <cstddef>

#include "casino/slots/slot_symbol.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

// Whether `index` is a position of the list: configurations and supplied grids are read through
// this, so a short list is never read past its end.
template <class List>
bool SlotHolds(const List& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// The symbol index a symbol object carries; -1 for none.
inline int SymbolIndexOf(const engine::Ref<engine::SceneObject>& symbol) {
  const auto info = symbol ? symbol->GetComponent<SlotSymbol>() : engine::Ref<SlotSymbol>();
  return info ? info->symbolIndex : -1;
}
