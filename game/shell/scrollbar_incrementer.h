#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"

// A scroll button held down: every `m_ScrollTick` seconds of real time the scrollbar moves by
// `m_ScrollAmount` per second of real time, up or down, until the pointer is released. The button
// becomes unusable at its end of the track and the other button usable again.
class ScrollbarIncrementer : public engine::Behaviour {
  ENGINE_COMPONENT(ScrollbarIncrementer)

 public:
  engine::Ref<engine::Scrollbar> m_Scrollbar;
  engine::Ref<engine::Button> m_OtherButton;
  float m_ScrollTick = 0.005f;
  float m_ScrollAmount = 1.0f;
  // The button on its own object unless set.
  engine::Ref<engine::Button> m_thisButton;

  void OnPointerDown(bool increment);
  void OnPointerUp();

  void Awake() override;

 private:
  engine::Routine Scroll(bool increment);
  // One step; false (with an error) when the scrollbar or the other button is missing.
  bool Step(bool increment);
};
