#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/gradient.h"
#include "engine/ui/text.h"

// Runs a rich text label's colour through `colorCycle` once every `cycleTime` seconds of game
// time, over and over, after `startDelay`. It ends only when one frame's step carries the clock
// from 0 to twice the cycle time.
class FadeCycleRichText : public engine::Behaviour {
  ENGINE_COMPONENT(FadeCycleRichText)

 public:
  float startDelay = 0.0f;
  float cycleTime = 1.0f;
  engine::Gradient colorCycle;
  engine::Ref<engine::RichTextLabel> richTextLabel;

  void Awake() override { richTextLabel = GetComponent<engine::RichTextLabel>(); }
  void Start() override { StartRoutine(Cycle()); }

 private:
  engine::Routine Cycle();
};
