/*
 * Linear searches over a caller's faction list, where the name lookups all rest on one `IndexOf`
 * and so agree on which entry wins.
 */
#include "action/actors/quarn_factions.h"

namespace KORVEX::Actors {

namespace {

// An entry without a faction asset matches no name.
bool Named(const ActorFaction& entry, std::string_view name) { return entry.faction && entry.faction->name == name; }

}  // namespace

int QuarnFactions::IndexOf(std::span<const ActorFaction> list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (Named(list[i], name)) return static_cast<int>(i);
  }
  return -1;
}

int QuarnFactions::IndexOf(std::span<const ActorFaction> list, const FactionDefinition& faction) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].faction.get() == &faction) return static_cast<int>(i);
  }
  return -1;
}

bool QuarnFactions::Contains(std::span<const ActorFaction> list, std::string_view name) {
  return IndexOf(list, name) >= 0;
}

// The pointer leads into the caller's list and lasts only as long as that storage.
const ActorFaction* QuarnFactions::GetFactionFromList(std::span<const ActorFaction> list, std::string_view name) {
  const int index = IndexOf(list, name);
  return index >= 0 ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// An entry whose own value is -1 reads like a missing one; `Contains` tells them apart.
int QuarnFactions::GetValueFromList(std::span<const ActorFaction> list, std::string_view name) {
  const ActorFaction* entry = GetFactionFromList(list, name);
  return entry ? entry->value : -1;
}

// Asking for faction F with value 3 skips an F entry holding 5 and searches on.
int QuarnFactions::GetValueFromList(std::span<const ActorFaction> list, const ActorFaction& entry) {
  for (const ActorFaction& held : list) {
    if (held.faction == entry.faction && held.value == entry.value) return held.value;
  }
  return -1;
}

}  // namespace KORVEX::Actors
