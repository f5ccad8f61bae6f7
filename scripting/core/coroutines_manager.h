#pragma once

#include "scripting/core/singleton.h"

namespace Velmora::Core {

// Hosts the routines of action lists, of the actions they run and of conditions that wait for
// their actions, so a run goes on when the component that started it is disabled or deactivated.
class CoroutinesManager final : public Singleton<CoroutinesManager> {
  ENGINE_COMPONENT(CoroutinesManager)
};

}  // namespace Velmora::Core
