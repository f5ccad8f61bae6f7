#pragma once

#include "scripting/core/framework_component.h"
#include "scripting/core/hooks/i_hook.h"

namespace Velmora::Core::Hooks {

// Marks the main camera's object.
class HookCamera final : public IHook<HookCamera> {
  VELMORA_COMPONENT(HookCamera, "Velmora.Core.Hooks.HookCamera")
};

}  // namespace Velmora::Core::Hooks
