#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "action/actors/actor_definitions.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace KORVEX::Actors {

// The side an actor belongs to and how it regards the others; the hub finds it beside itself. A
// faction missing from `otherFactions` counts as not hostile. The lookups match entries by the
// asset name of their faction, the first match winning.
class QuarnFactions : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnFactions)

 public:
  ActorFaction primaryFaction;
  std::vector<ActorFaction> otherFactions;

  static bool Contains(std::span<const ActorFaction> list, std::string_view name);
  // The matching entry, or none.
  static const ActorFaction* GetFactionFromList(std::span<const ActorFaction> list, std::string_view name);
  // The matching entry's value, or -1.
  static int GetValueFromList(std::span<const ActorFaction> list, std::string_view name);
  // The entry's value when the list holds an equal entry (the same asset and value), else -1.
  static int GetValueFromList(std::span<const ActorFaction> list, const ActorFaction& entry);
  // -1 when nothing matches.
  static int IndexOf(std::span<const ActorFaction> list, std::string_view name);
  // The first entry whose faction is that very asset, or -1.
  static int IndexOf(std::span<const ActorFaction> list, const FactionDefinition& faction);
  // An actor's own factions are never searched by name.
  bool Contains(std::string_view /*name*/) const { return false; }
};

}  // namespace KORVEX::Actors
