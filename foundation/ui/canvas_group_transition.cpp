/*
 * Fades a canvas group by sampling a curve in a routine, with the elapsed time held in a field so
 * that outside calls can move a running fade. Start and later enables share one entry point, which
 * sets the opening state before the routine begins.
 */
#include "foundation/ui/canvas_group_transition.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "foundation/ui/transition_time.h"

void CanvasGroupTransition::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("SetEval", &CanvasGroupTransition::SetEval);
  table.RegisterMessage("DestroyGameObject", &CanvasGroupTransition::DestroyGameObject);
}

void CanvasGroupTransition::Awake() {
  if (!canvasGroup) canvasGroup = GetComponentInParent<engine::CanvasGroup>();
}

void CanvasGroupTransition::Start() {
  hasStarted = true;
  BeginTransition();
}

// The first enable comes before the start, which runs the transition itself.
void CanvasGroupTransition::OnEnable() {
  if (hasStarted) BeginTransition();
}

// Also keeps the next enable from running two fades at once; a stopped fade does not raise its
// completion event.
void CanvasGroupTransition::OnDisable() { StopAllRoutines(); }

void CanvasGroupTransition::DestroyGameObject(const engine::Ref<engine::SceneObject>& object) {
  engine::Destroy(object);
}

void CanvasGroupTransition::BeginTransition() {
  SetAlpha(alphaCurve.Evaluate(0.0f));
  if (canvasGroup) canvasGroup->SetEnabled(enableCanvasGroupOnStart);
  StartRoutine(Transition());
}

void CanvasGroupTransition::SetAlpha(float alpha) const {
  if (canvasGroup) canvasGroup->alpha = alpha;
}

engine::Routine CanvasGroupTransition::Transition() {
  if (enableCanvasOnStart) {
    if (const engine::Ref<engine::Canvas> canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
  }
  onTransitionStart.Invoke();
  co_await KORVEX::TransitionTime::Wait(useUnscaledTime, transitionDelay);
  // Reset after the delay, so a position set while waiting is lost.
  currentTime_ = 0.0f;
  // A transition time of zero skips the loop, and with it the division.
  while (currentTime_ < transitionTime) {
    SetAlpha(alphaCurve.Evaluate(currentTime_ / transitionTime));
    co_await engine::NextFrame();
    currentTime_ += KORVEX::TransitionTime::FrameStep(useUnscaledTime);
  }
  // The loop ends before sampling the curve at 1, so the final alpha is set here.
  SetAlpha(alphaCurve.Evaluate(1.0f));
  onTransitionCompelte.Invoke();
}
