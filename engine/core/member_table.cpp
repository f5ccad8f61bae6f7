/*
 * Looks up the message handlers and routine starters registered for a component type by name,
 * giving null when the name is unknown.
 */
#include "engine/core/member_table.h"

namespace engine {

const MemberTable::Entry* MemberTable::FindMessage(std::string_view name) const {
  auto found = messages_.find(name);
  return found == messages_.end() ? nullptr : &found->second;
}

const MemberTable::RoutineEntry* MemberTable::FindRoutine(std::string_view name) const {
  auto found = routines_.find(name);
  return found == routines_.end() ? nullptr : &found->second;
}

}  // namespace engine
