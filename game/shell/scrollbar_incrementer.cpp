/*
 * Repeats a scrollbar step while a button is held, as a chain of short routines: Scroll waits one
 * tick, calls Step and, if that succeeds, starts its successor. A failed step ends the chain, and
 * so does releasing the pointer.
 */
#include "game/shell/scrollbar_incrementer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

void ScrollbarIncrementer::Awake() {
  if (!m_thisButton) m_thisButton = GetComponent<engine::Button>();
}

void ScrollbarIncrementer::OnPointerDown(bool increment) {
  StartRoutine(Scroll(increment));
  engine::Log::Info("ScrollbarIncrementer(increment = {})::OnPointerDown()", increment ? "True" : "False");
}

void ScrollbarIncrementer::OnPointerUp() {
  StopAllRoutines();
  engine::Log::Info("ScrollbarIncrementer::OnPointerUp()");
}

// Each tick starts the next one as a fresh routine, so stopping them all ends the repeat.
engine::Routine ScrollbarIncrementer::Scroll(bool increment) {
  co_await engine::RealSeconds(m_ScrollTick);
  if (Step(increment)) StartRoutine(Scroll(increment));
}

bool ScrollbarIncrementer::Step(bool increment) {
  if (!m_Scrollbar || !m_OtherButton) {
    engine::Log::Error("Setup ScrollbarIncrementer first!");
    return false;
  }
  // Scaled by the frame's length: an amount of 1 and a frame of 0.02 seconds move the bar by 0.02.
  const float step = m_ScrollAmount * engine::Time::unscaledDeltaTime();
  const float value = std::clamp(m_Scrollbar->value() + (increment ? step : -step), 0.0f, 1.0f);
  m_Scrollbar->SetValue(value);
  // The clamp returns exactly 0 or 1 at the ends, so comparing floats for equality works here.
  if (m_thisButton) m_thisButton->SetInteractable(value != (increment ? 1.0f : 0.0f));
  m_OtherButton->SetInteractable(true);
  return true;
}
