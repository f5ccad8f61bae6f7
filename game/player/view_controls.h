#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

// Keeps the cursor in the scene's lock mode: when it starts, on every focus change and at every
// fixed step. The cursor shows unless it is locked.
class MouseCursorHandler : public engine::Behaviour {
  ENGINE_COMPONENT(MouseCursorHandler)

 public:
  engine::CursorLockMode cursorLockMode = engine::CursorLockMode::None;

  void SetCursorLockState();

  void Start() override { SetCursorLockState(); }
  void OnApplicationFocus(bool /*focused*/) override { SetCursorLockState(); }
  void FixedUpdate() override { SetCursorLockState(); }
};

// Its button asks the camera for the next view.
class ToggleViewButton : public engine::Behaviour {
  ENGINE_COMPONENT(ToggleViewButton)

 public:
  const engine::Ref<engine::Button>& targetButton() const { return targetButton_; }

  void OnNextTargetButtonDown();

  void Start() override;

 private:
  engine::Ref<engine::Button> targetButton_;
};
