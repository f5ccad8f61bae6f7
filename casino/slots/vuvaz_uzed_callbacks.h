#pragma once

#include "casino/slots/slot_hook_defaults.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// The sample theme's adapter: the same subscriptions and reactions as SlotGameCallbacks, with
// plain handlers that nothing can override.
class VuvazUzedCallbacks : public engine::Behaviour, public SlotHookDefaults {
  ENGINE_COMPONENT(VuvazUzedCallbacks)

 public:
  void OnEnable() override;
  void OnDisable() override;
};
