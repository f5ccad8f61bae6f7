#pragma once

#include "scripting/core/hooks/i_hook.h"

namespace Velmora::Core::Hooks {

// Marks the player character's object.
class HookPlayer final : public IHook<HookPlayer> {
  ENGINE_COMPONENT(HookPlayer)
};

}  // namespace Velmora::Core::Hooks
