/*
 * Takes a destroyed member out of the navigation module while Runtime and module still exist.
 */
#include "engine/nav/nav_crowd_member.h"

#include "engine/core/runtime.h"
#include "engine/nav/nav_module.h"

namespace engine {

NavCrowdMember::~NavCrowdMember() {
  if (!Runtime::Exists()) return;
  if (NavModule* module = Runtime::Current().FindModule<NavModule>()) module->Remove(*this);
}

}  // namespace engine
