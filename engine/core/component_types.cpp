/*
 * Keeps two name maps over the component types and answers lookups from them. Registration claims
 * the dotted name first and only then competes for the kind name, and Find consults the maps in
 * that same order. The maps hold plain pointers, so a registered type must stay alive as long as
 * they are read.
 */
#include "engine/core/component_types.h"

#include <functional>
#include <map>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Registry {
  // The transparent comparator lets Lookup search by string_view without building a string.
  std::map<std::string, const ComponentType*, std::less<>> byDottedName;
  std::map<std::string, const ComponentType*, std::less<>> byKindName;
};

// Built on first use, so types registered while statics are initialised find it.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

template <class Map>
const ComponentType* Lookup(const Map& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

const ComponentType* ComponentTypes::Find(std::string_view name) {
  const Registry& registry = TheRegistry();
  if (const ComponentType* type = Lookup(registry.byDottedName, name)) return type;
  return Lookup(registry.byKindName, name);
}

namespace detail {

bool RegisterComponentType(const ComponentType& type) {
  if (!type.programWide()) return false;
  Registry& registry = TheRegistry();
  const auto [named, added] = registry.byDottedName.try_emplace(type.dottedName(), &type);
  if (!added) {
    if (named->second == &type) return true;
    Log::Error("The component types {} and {} both declare the dotted name {}; only the first is known by it",
               named->second->cppName(), type.cppName(), type.dottedName());
    return false;
  }
  const ComponentType*& byKind = registry.byKindName[std::string(type.kindName())];
  // The smaller dotted name wins whatever order the files initialise in: a.Light and b.Light leave
  // Light meaning a.Light.
  if (!byKind || type.dottedName() < byKind->dottedName()) byKind = &type;
  return true;
}

}  // namespace detail
}  // namespace engine
