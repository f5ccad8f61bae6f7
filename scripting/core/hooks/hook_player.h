#pragma once

#include "scripting/core/framework_component.h"
#include "scripting/core/hooks/i_hook.h"

namespace Velmora::Core::Hooks {

// Marks the player character's object.
class HookPlayer final : public IHook<HookPlayer> {
  VELMORA_COMPONENT(HookPlayer, "Velmora.Core.Hooks.HookPlayer")
};

}  // namespace Velmora::Core::Hooks
