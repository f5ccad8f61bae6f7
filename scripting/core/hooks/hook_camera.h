#pragma once

#include "scripting/core/hooks/i_hook.h"

namespace Velmora::Core::Hooks {

// Marks the main camera's object.
class HookCamera final : public IHook<HookCamera> {
  ENGINE_COMPONENT(HookCamera)
};

}  // namespace Velmora::Core::Hooks
