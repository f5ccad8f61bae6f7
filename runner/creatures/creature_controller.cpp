/*
 * Builds an animator controller from a list of state names and loop flags, keeping their order. An
 * empty list still yields the layer and its parameters. The parameter names and types must match
 * those the creatures' animator calls use.
 */
#include "runner/creatures/creature_controller.h"

#include <memory>

engine::AnimatorControllerPtr CreatureAnimatorController(const std::vector<CreatureState>& states) {
  auto controller = std::make_shared<engine::AnimatorController>();
  using Type = engine::AnimatorControllerParameterType;
  controller->parameters = {{"Move", Type::Int},    {"Idle", Type::Int},   {"Attack", Type::Bool},
                            {"Pitch", Type::Float}, {"Turn", Type::Float}, {"OnGround", Type::Bool}};
  engine::AnimatorControllerLayer layer;
  layer.name = "Base Layer";
  for (const CreatureState& entry : states) {
    engine::AnimatorState state;
    state.name = entry.name;
    state.motion = std::make_shared<engine::AnimationClip>(entry.name, 1.0f, entry.loops);
    layer.states.push_back(state);
  }
  controller->layers.push_back(layer);
  return controller;
}
