#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"

// Switches `target` on and off while `doBlink` is set and its canvas is enabled: each phase
// lasts `onTime` seconds of game time and one frame. Once `doBlink` is cleared the routine
// leaves the target on and ends; only Enable starts it again.
class BlinkComponent : public engine::Behaviour {
  ENGINE_COMPONENT(BlinkComponent)

 public:
  // The canvas on its object or its nearest parent unless set.
  engine::Ref<engine::Canvas> parentCanvas;
  engine::Ref<engine::Behaviour> target;
  float onTime = 1.0f;
  // Not used by the blinking.
  float offTime = 0.5f;
  bool doBlink = false;

  // Sets `doBlink` and starts the blinking unless it already runs.
  void Enable();
  // Clears `doBlink` and switches the target on.
  void Disable();

  void Awake() override;
  void Start() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void StartBlinking();
  engine::Routine Blink();

  engine::RoutineHandle blinking_;
};
