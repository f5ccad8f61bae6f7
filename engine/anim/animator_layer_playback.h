#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_parameters.h"
#include "engine/anim/animator_state_info.h"

namespace engine {

// One layer of a running state machine: its current state, the state it blends into during
// a transition, and the events their motions pass.
class AnimatorLayerPlayback {
 public:
  // Transitions to states the layer lacks are dropped, each with a line in `problems`.
  AnimatorLayerPlayback(const AnimatorControllerLayer& layer, std::vector<std::string>& problems);

  // Moves both states on by `seconds` (already scaled by the animator's speed), completes a
  // finished blend or starts the first transition that fires, and appends the events passed,
  // each at its state's weight after the step.
  void Advance(float seconds, AnimatorParameters& parameters, std::vector<FiredAnimationEvent>& firedEvents);
  // Appends the motions of the current and the next state at their weights in this layer: the
  // layer's weight, shared by the blend between them, times `weight`.
  void CollectClips(float weight, std::vector<WeightedClip>& clips) const;

  // Jumps to a state at once, dropping any blend; false when the layer has no such state
  // (by short name or full-path hash).
  bool Play(int stateHash, float normalizedTime);
  // Starts a blend of `seconds` into the state from `normalizedTime`.
  bool CrossFade(int stateHash, float seconds, float normalizedTime);

  AnimatorStateInfo currentStateInfo() const { return Info(current_); }
  AnimatorStateInfo nextStateInfo() const { return Info(next_); }
  AnimatorTransitionInfo transitionInfo() const;
  bool isInTransition() const { return next_.state >= 0; }
  bool HasState(int stateHash) const { return FindState(stateHash) >= 0; }
  // The root velocity of the current state, blended toward the next one's during a transition.
  Vector3 rootVelocity() const;

  const std::string& name() const { return name_; }
  float weight = 1.0f;

 private:
  struct Transition {
    const AnimatorTransition* definition = nullptr;
    int destination = -1;
    std::vector<int> parameterIds;  // one per condition
  };
  struct State {
    const AnimatorState* definition = nullptr;
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    float length = 1.0f;
    bool loop = false;
    std::vector<Transition> transitions;
  };
  // Where one state stands in its motion, counting the loops it has played.
  struct Cursor {
    int state = -1;
    ClipTime time;
    bool fresh = true;  // nothing has played yet, so an event at the start time is due
  };

  std::vector<Transition> Compile(const std::vector<AnimatorTransition>& transitions, const std::string& from,
                                  std::vector<std::string>& problems) const;
  int FindState(int hash) const;
  AnimatorStateInfo Info(const Cursor& cursor) const;
  void Move(Cursor& cursor, float seconds, std::vector<FiredAnimationEvent>& firedEvents) const;
  // The share of the layer's weight the next state has taken; 0 outside a blend.
  float BlendFraction() const;
  const Transition* FirstFiring(const AnimatorParameters& parameters, const Cursor& before) const;
  bool Fires(const Transition& transition, const AnimatorParameters& parameters, const Cursor& before) const;
  bool PassedExitTime(const Cursor& before, float exitTime) const;
  void Start(const Transition& transition, AnimatorParameters& parameters);
  void Enter(int state, float seconds, float normalizedTime);

  std::string name_;
  std::vector<State> states_;
  std::vector<Transition> anyStateTransitions_;
  Cursor current_;
  Cursor next_;
  float blendElapsed_ = 0.0f;
  float blendSeconds_ = 0.0f;
};

}  // namespace engine
