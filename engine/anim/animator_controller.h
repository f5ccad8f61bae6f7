#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/data_asset.h"
#include "engine/math/vector.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

// If/IfNot test a bool or trigger; Greater, Less, Equals and NotEqual compare a float or an
// int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

// Fires when every condition holds and, with an exit time, once the source state's normalized
// time reaches `exitTime` (every loop for an exit time below 1 on a looping state). A
// transition with neither conditions nor an exit time never fires. The triggers it tests are
// consumed when it fires.
struct AnimatorTransition {
  std::string destination;  // a state of the same layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;             // seconds of blending into the destination
  float offset = 0.0f;               // normalized time at which the destination starts
  bool canTransitionToSelf = false;  // only read on any-state transitions
};

struct AnimatorState {
  std::string name;
  std::string tag;
  AnimationClipPtr motion;  // its length, loop flag and events; none plays a 1 s empty motion
  float speed = 1.0f;
  Vector3 rootVelocity{0.0f};  // root motion in the object's local space, per second
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.0f;
  std::vector<AnimatorState> states;
  std::string defaultState;                             // empty: the first state
  std::vector<AnimatorTransition> anyStateTransitions;  // tried before the current state's
  bool ikPass = false;                                  // each step calls OnAnimatorIK(layer)
};

// A state-machine asset shared by every animator that plays it; each player brings it to life
// with parameters of its own.
struct AnimatorController final : DataAsset {
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  // The clips its states play, each once, in layer and state order.
  std::vector<AnimationClipPtr> animationClips() const;
  // The length of its longest clip; 0 when it has none.
  float longestClipLength() const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
