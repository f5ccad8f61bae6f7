#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_state_machine.h"
#include "engine/anim/avatar_mask.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Component;

// A node of one graph; the id of a destroyed node is never handed out again.
using AnimationNodeId = int;
inline constexpr AnimationNodeId kNoAnimationNode = -1;

// Weighted clips and controllers that drive one animator in place of its own controller. Nodes
// are clips, controllers (each with a state machine and parameters of its own) and mixers of one
// or two inputs, each input with a weight and an avatar mask. Every node feeds at most one input,
// so the nodes below the output form a tree; a mixer sums what its inputs play at their weights,
// and a clip's effective weight is the product of the weights on its way to the output.
//
// Each step of its animator (scaled game time × the animator's speed, unless the animator runs on
// real time) moves every node below the output on by the step times its speed and the speeds of
// the mixers above it; nodes off the output, and every node of a stopped graph, stand still. A
// held node keeps its time and playback while the nodes feeding it go on. A node's duration
// defaults to its clip's length (unbounded for a looping clip, a controller or a mixer); it is
// done once its time reaches it, which stops nothing. Mistakes (unknown nodes, inputs out of
// range, a node that already feeds an input, loops, values that are not finite) are warnings
// logged and change nothing.
class AnimationGraph {
 public:
  explicit AnimationGraph(std::string name) : name_(std::move(name)) {}
  AnimationGraph(const AnimationGraph&) = delete;
  AnimationGraph& operator=(const AnimationGraph&) = delete;

  const std::string& name() const { return name_; }
  // False once destroyed: its nodes are gone and an animator it drove plays its own controller.
  bool isValid() const { return valid_; }
  void Destroy();
  // A graph advances only while playing; it starts stopped.
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return valid_ && playing_; }

  AnimationNodeId AddClip(AnimationClipPtr clip);
  AnimationNodeId AddController(AnimatorControllerPtr controller);
  AnimationNodeId AddMixer(int inputCount);
  // Takes the node out of the input it feeds and empties its own inputs.
  void DestroyNode(AnimationNodeId node);
  bool Contains(AnimationNodeId node) const;

  bool Connect(AnimationNodeId source, AnimationNodeId mixer, int input, float weight = 1.0f);
  void Disconnect(AnimationNodeId mixer, int input);
  // The input takes `source` in place of what fed it, keeping its weight and mask; `source`
  // leaves the input it fed before. Splicing a mixer in above a node and taking it out again are
  // each a re-link and a connect.
  bool Relink(AnimationNodeId mixer, int input, AnimationNodeId source);
  AnimationNodeId GetInput(AnimationNodeId mixer, int input) const;
  // The mixer the node feeds; none for the output and for loose nodes.
  AnimationNodeId GetOutput(AnimationNodeId node) const;
  int GetInputCount(AnimationNodeId mixer) const;
  float GetInputWeight(AnimationNodeId mixer, int input) const;
  void SetInputWeight(AnimationNodeId mixer, int input, float weight);
  AvatarMaskPtr GetInputMask(AnimationNodeId mixer, int input) const;
  void SetInputMask(AnimationNodeId mixer, int input, AvatarMaskPtr mask);

  // The node whose blend drives the animator; none plays nothing.
  void SetOutput(AnimationNodeId node);
  AnimationNodeId output() const { return output_; }

  double GetTime(AnimationNodeId node) const;
  // Jumps there; a clip's event at that very time is then due.
  void SetTime(AnimationNodeId node, double seconds);
  float GetSpeed(AnimationNodeId node) const;
  void SetSpeed(AnimationNodeId node, float speed);
  double GetDuration(AnimationNodeId node) const;
  void SetDuration(AnimationNodeId node, double seconds);
  bool IsDone(AnimationNodeId node) const;
  bool IsHeld(AnimationNodeId node) const;
  void SetHold(AnimationNodeId node, bool held);
  // A controller node's own state machine and parameters; null for other nodes.
  AnimatorStateMachine* GetController(AnimationNodeId node);

  // The first controller below the output, input 0 searched before input 1: the one whose
  // parameters, states and inverse-kinematics layers its animator answers for.
  AnimatorStateMachine* baseController();

  // One step of `seconds`, as the animator it drives runs it.
  void Advance(float seconds);
  // What the last step played: every clip below the output (controllers' playing motions
  // included) with its effective weight, the events passed with theirs, and the root velocity
  // of the controllers by weight.
  std::span<const WeightedClip> clips() const { return clips_; }
  std::span<const FiredAnimationEvent> firedEvents() const { return firedEvents_; }
  Vector3 rootVelocity() const { return rootVelocity_; }

 private:
  struct Input {
    AnimationNodeId source = kNoAnimationNode;
    float weight = 0.0f;
    AvatarMaskPtr mask;
  };
  struct Node {
    AnimationClipPtr clip;
    std::optional<AnimatorStateMachine> machine;
    std::vector<Input> inputs;  // a mixer's
    AnimationNodeId output = kNoAnimationNode;
    double time = 0.0;
    float speed = 1.0f;
    double duration = std::numeric_limits<double>::infinity();
    bool held = false;
    ClipTime clipTime;
    bool fresh = true;  // nothing has played since it started or jumped
  };

  AnimationNodeId Add(Node node);
  Node* Find(AnimationNodeId node, std::string_view operation);
  const Node* Find(AnimationNodeId node, std::string_view operation) const;
  // The field of the node; `absent`, after a warning, when the graph does not hold it.
  template <typename Value>
  Value Read(AnimationNodeId node, std::string_view operation, Value Node::*field, Value absent = {}) const;
  Input* FindInput(AnimationNodeId mixer, int input, std::string_view operation);
  const Input* FindInput(AnimationNodeId mixer, int input, std::string_view operation) const;
  // Whether the operation takes `value`: a finite number, or an infinite one where `unbounded`.
  bool Takes(double value, std::string_view operation, bool unbounded = false) const;
  // Whether `node` is `below` or is fed by it, directly or further down.
  bool Above(AnimationNodeId node, AnimationNodeId below) const;
  void Detach(AnimationNodeId source);
  void Retire(Node& node);
  void Visit(AnimationNodeId id, float seconds, float rate, float weight);
  AnimatorStateMachine* FirstController(AnimationNodeId id);

  friend class Animator;

  std::string name_;
  Ref<Component> driven_;  // the animator it drives
  bool valid_ = true;
  bool playing_ = false;
  std::vector<std::unique_ptr<Node>> nodes_;  // by id; destroyed ones are null
  AnimationNodeId output_ = kNoAnimationNode;
  // The base controller, found again after the wiring changes.
  AnimatorStateMachine* base_ = nullptr;
  bool baseFound_ = false;
  std::vector<WeightedClip> clips_;
  std::vector<FiredAnimationEvent> firedEvents_;
  Vector3 rootVelocity_{0.0f};
  // The assets of nodes destroyed since the last step, which the events of that step point into
  // while an event's receiver destroys the node.
  std::vector<std::shared_ptr<const void>> retired_;
};

using AnimationGraphPtr = std::shared_ptr<AnimationGraph>;

}  // namespace engine
