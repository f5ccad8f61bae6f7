/*
 * Drives a list of graphics from a single gradient position. Awake gathers the list, enabling
 * starts the routine when there are graphics, and disabling stops it, so the next enable begins
 * again with the delay. Paint does all the colour writing, and the routine finishes by painting
 * position 1 before it raises the completion event.
 */
#include "foundation/ui/graphic_color_transition.h"

#include <algorithm>

#include "engine/core/object.h"
#include "foundation/ui/transition_time.h"

namespace {
// Registration, start and stop share this name; OnDisable can only stop the routine under the name
// it was started with.
constexpr std::string_view kTransitionRoutine = "DoGraphicColorTransition";
}  // namespace

void GraphicColorTransition::RegisterMembers(engine::MemberTable& table) {
  table.RegisterRoutine(std::string(kTransitionRoutine), &GraphicColorTransition::DoGraphicColorTransition);
  table.RegisterMessage("Stop", &GraphicColorTransition::Stop);
  table.RegisterMessage("EnableComponent", &GraphicColorTransition::EnableComponent);
  table.RegisterMessage("DisableComponent", &GraphicColorTransition::DisableComponent);
  table.RegisterMessage("EnableObject", &GraphicColorTransition::EnableObject);
  table.RegisterMessage("DisableObject", &GraphicColorTransition::DisableObject);
  table.RegisterMessage("DestroyObject", &GraphicColorTransition::DestroyObject);
}

void GraphicColorTransition::CollectGraphics() {
  // A list filled in the scene is kept as it is and is not painted here.
  if (!graphics.empty()) return;
  if (const engine::Ref<engine::Graphic> own = GetComponent<engine::Graphic>()) graphics.push_back(own);
  for (const engine::Ref<engine::Graphic>& graphic : GetComponentsInChildren<engine::Graphic>()) {
    graphics.push_back(graphic);
  }
  if (graphics.empty()) {
    hasGraphics = false;
    return;
  }
  // Shows the first colour at once, so gathered graphics do not keep their own during
  // `startDelay`.
  Paint(0.0f);
}

void GraphicColorTransition::OnEnable() {
  if (!hasGraphics) CollectGraphics();
  if (hasGraphics) StartRoutine(kTransitionRoutine);
}

// A run cut off here reaches neither the final colour nor the completion event.
void GraphicColorTransition::OnDisable() { StopRoutine(kTransitionRoutine); }

void GraphicColorTransition::Paint(float position) const {
  const engine::Color color = colorOverTime.Evaluate(position);
  for (const engine::Ref<engine::Graphic>& graphic : graphics) {
    if (graphic) graphic->color = color;
  }
}

engine::Routine GraphicColorTransition::DoGraphicColorTransition() {
  co_await KORVEX::TransitionTime::Wait(useUnscaledTime, startDelay);
  Paint(0.0f);
  float clock = 0.0f;
  while (clock < 2.0f * transitionTime) {
    // Cuts an overshoot back to the exact end: with a time of 1, a step from 0.98 to 1.03 paints
    // position 1, then the clock restarts at 0.
    clock = std::min(clock, transitionTime);
    Paint(clock / transitionTime);
    if (!endlessLoop) break;
    if (clock >= transitionTime) {
      clock = 0.0f;
      // A listener that calls Stop here gets the event again on the next frame, from the end of
      // the routine.
      if (invokeCompleteEventOnLoop) eventTransitionComplete.Invoke();
    }
    co_await engine::NextFrame();
    clock += KORVEX::TransitionTime::FrameStep(useUnscaledTime);
  }
  Paint(1.0f);
  eventTransitionComplete.Invoke();
}

void GraphicColorTransition::EnableComponent(const engine::Ref<engine::Behaviour>& component) {
  component->SetEnabled(true);
}

void GraphicColorTransition::DisableComponent(const engine::Ref<engine::Behaviour>& component) {
  component->SetEnabled(false);
}

void GraphicColorTransition::EnableObject(const engine::Ref<engine::SceneObject>& object) { object->SetActive(true); }

void GraphicColorTransition::DisableObject(const engine::Ref<engine::SceneObject>& object) { object->SetActive(false); }

void GraphicColorTransition::EnableGameObject(const engine::Ref<engine::SceneObject>& object, bool value) {
  object->SetActive(value);
}

void GraphicColorTransition::DestroyObject(const engine::Ref<engine::SceneObject>& object) { engine::Destroy(object); }
