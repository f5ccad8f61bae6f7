/*
 * A state change picks a tint, multiplies it and starts the same cross-fade on each gathered
 * graphic. The list is built once, so children added after that are not tinted.
 */
#include "foundation/effects/quarn_button.h"

#include "engine/core/log.h"

namespace KORVEX::EditorTools {

const std::vector<engine::Ref<engine::Graphic>>& QuarnButton::Graphics() {
  // A flag, not an empty list, marks the search as done, so an object without graphics is searched
  // once.
  if (!gathered_) {
    m_graphics = GetComponentsInChildren<engine::Graphic>();
    gathered_ = true;
  }
  return m_graphics;
}

void QuarnButton::DoStateTransition(engine::SelectionState state, bool instant) {
  const engine::Color tint = colors.ForState(state);
  if (!sceneObject().activeInHierarchy()) return;
  if (transition != Transition::ColorTint) {
    engine::Log::Error("QuarnButton on {} supports only the colour tint transition", sceneObject().name());
    return;
  }
  // An unset target graphic switches off the tint for the children too.
  if (!targetGraphic) return;
  const engine::Color target = tint * colors.colorMultiplier;
  const float duration = instant ? 0.0f : colors.fadeDuration;
  for (const engine::Ref<engine::Graphic>& graphic : Graphics()) {
    if (graphic) graphic->CrossFadeColor(target, duration, true, true);
  }
}

}  // namespace KORVEX::EditorTools
