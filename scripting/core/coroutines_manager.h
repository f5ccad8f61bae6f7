#pragma once

#include "scripting/core/framework_component.h"
#include "scripting/core/singleton.h"

namespace Velmora::Core {

// Hosts the routines of action lists, of the actions they run and of conditions that wait for
// their actions, so a run goes on when the component that started it is disabled or deactivated.
class CoroutinesManager final : public Singleton<CoroutinesManager> {
  VELMORA_COMPONENT(CoroutinesManager, "Velmora.Core.CoroutinesManager")
};

}  // namespace Velmora::Core
