#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

// A time-played label that shows nothing yet: its monitoring routine ends on its first step and
// the label keeps its text.
class DisplayTimePlayed : public engine::Behaviour {
  ENGINE_COMPONENT(DisplayTimePlayed)

 public:
  // The label on its object unless set.
  engine::Ref<engine::RichTextLabel> timePlayedValue;
  float updateSpeed = 0.2f;

  void Awake() override {
    if (!timePlayedValue) timePlayedValue = GetComponent<engine::RichTextLabel>();
  }
  void Start() override { StartRoutine(MonitorTimePlayed()); }

 private:
  engine::Routine MonitorTimePlayed() { co_return; }
};
