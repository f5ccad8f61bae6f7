/*
 * Builds a two-state animator in which one bool drives the transitions both ways.
 */
#include "content/scenes/panel_animator.h"

namespace content {

std::shared_ptr<engine::AnimatorController> PanelAnimatorController() {
  using Mode = engine::AnimatorConditionMode;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"Open", engine::AnimatorControllerParameterType::Bool}};
  engine::AnimatorState closed;
  closed.name = "Closed";
  // Exit time is off, so the move starts once "Open" is true instead of waiting for the state's
  // motion to finish.
  closed.transitions.push_back({"Opened", {{Mode::If, "Open", 0.0f}}, false, 1.0f, 0.25f});
  engine::AnimatorState opened;
  opened.name = "Opened";
  opened.transitions.push_back({"Closed", {{Mode::IfNot, "Open", 0.0f}}, false, 1.0f, 0.25f});
  controller->layers.push_back(engine::AnimatorControllerLayer{"Base Layer", 1.0f, {closed, opened}, "", {}});
  return controller;
}

}  // namespace content
