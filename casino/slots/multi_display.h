#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// Switches on the second display where the device has one, then the first.
void ActivateDisplays();

// Switches the second display on at start, where the device has one.
class MultiDisplay : public engine::Behaviour {
  ENGINE_COMPONENT(MultiDisplay)

 public:
  bool useMultipleDisplays = true;

  void Start() override;
  void InitializeMultiDisplay() { ActivateDisplays(); }
};
