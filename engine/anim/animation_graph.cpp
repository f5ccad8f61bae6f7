/*
 * Keeps the nodes in `nodes_`, where a node's id is its index, and steps the tree below `output_`.
 * Each link is stored at both ends, as the mixer input's `source` and the source's `output`, so
 * the wiring methods must change the two together and clear `baseFound_`. Callers' ids go through
 * Find or FindInput, while the internal walks index `nodes_` directly and rely on the links naming
 * live nodes. Advance empties the last step's results, then Visit goes down from the output, moves
 * nodes on and gathers clips, events and root velocity.
 */
#include "engine/anim/animation_graph.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

// The assets are retired before the nodes go, because events still being delivered may point into
// them. Clearing `baseFound_` matters as much: `base_` points into a node freed here, and the next
// search, starting from no output, gives null.
void AnimationGraph::Destroy() {
  for (auto& node : nodes_) {
    if (node) Retire(*node);
  }
  nodes_.clear();
  output_ = kNoAnimationNode;
  baseFound_ = false;
  valid_ = false;
  playing_ = false;
}

// Slots of destroyed nodes are kept as null, so ids stay unique: add three nodes, destroy node 1,
// and the next id is 3. Holding nodes by unique_ptr keeps their addresses fixed while the vector
// grows, which `base_` and the pointers from GetController need.
AnimationNodeId AnimationGraph::Add(Node node) {
  if (!valid_) {
    Log::Warning("Animation graph \"{}\": a node added after it was destroyed", name_);
    return kNoAnimationNode;
  }
  nodes_.push_back(std::make_unique<Node>(std::move(node)));
  return static_cast<AnimationNodeId>(nodes_.size() - 1);
}

AnimationNodeId AnimationGraph::AddClip(AnimationClipPtr clip) {
  if (!clip) {
    Log::Warning("Animation graph \"{}\": AddClip without a clip", name_);
    return kNoAnimationNode;
  }
  Node node;
  // Has to read the clip before the move below empties the pointer.
  if (!clip->loop) node.duration = clip->length;
  node.clip = std::move(clip);
  return Add(std::move(node));
}

AnimationNodeId AnimationGraph::AddController(AnimatorControllerPtr controller) {
  if (!controller) {
    Log::Warning("Animation graph \"{}\": AddController without a controller", name_);
    return kNoAnimationNode;
  }
  Node node;
  node.machine.emplace(std::move(controller));
  for (const std::string& problem : node.machine->problems())
    Log::Warning("Animation graph \"{}\": {}", name_, problem);
  return Add(std::move(node));
}

AnimationNodeId AnimationGraph::AddMixer(int inputCount) {
  if (inputCount < 1 || inputCount > 2) {
    Log::Warning("Animation graph \"{}\": a mixer of {} inputs; mixers have one or two", name_, inputCount);
    return kNoAnimationNode;
  }
  Node node;
  // The inputs are sized once, here, with no source and weight 0.
  node.inputs.resize(static_cast<std::size_t>(inputCount));
  return Add(std::move(node));
}

// Shares ownership of the node's asset until the next Advance, so it outlives the node for the
// rest of the current step.
void AnimationGraph::Retire(Node& node) {
  if (node.clip) retired_.push_back(node.clip);
  if (node.machine) retired_.push_back(node.machine->controller());
}

// Only this node goes: the nodes that fed it become loose and keep their ids, time and own inputs,
// ready to be connected elsewhere.
void AnimationGraph::DestroyNode(AnimationNodeId id) {
  Node* node = Find(id, "DestroyNode");
  if (!node) return;
  Detach(id);
  for (Input& input : node->inputs) {
    if (input.source != kNoAnimationNode) nodes_[static_cast<std::size_t>(input.source)]->output = kNoAnimationNode;
  }
  if (output_ == id) output_ = kNoAnimationNode;
  // Detach returns early for a node that feeds nothing, as the output usually does, so the cached
  // controller has to be dropped here too.
  baseFound_ = false;
  Retire(*node);
  nodes_[static_cast<std::size_t>(id)].reset();
}

bool AnimationGraph::Contains(AnimationNodeId node) const {
  return node >= 0 && static_cast<std::size_t>(node) < nodes_.size() && nodes_[static_cast<std::size_t>(node)];
}

AnimationGraph::Node* AnimationGraph::Find(AnimationNodeId node, std::string_view operation) {
  if (Contains(node)) return nodes_[static_cast<std::size_t>(node)].get();
  Log::Warning("Animation graph \"{}\": {} of node {}, which it does not hold", name_, operation, node);
  return nullptr;
}

const AnimationGraph::Node* AnimationGraph::Find(AnimationNodeId node, std::string_view operation) const {
  return const_cast<AnimationGraph*>(this)->Find(node, operation);
}

// `absent` defaults to a zero value, so an unknown node reads as time 0, speed 0, duration 0 and
// not held.
template <typename Value>
Value AnimationGraph::Read(AnimationNodeId node, std::string_view operation, Value Node::*field, Value absent) const {
  const Node* found = Find(node, operation);
  return found ? found->*field : absent;
}

// Clips and controllers have no inputs, so every index fails on them; this is what stops anything
// being connected into a node that is not a mixer.
AnimationGraph::Input* AnimationGraph::FindInput(AnimationNodeId mixer, int input, std::string_view operation) {
  Node* node = Find(mixer, operation);
  if (!node) return nullptr;
  if (input < 0 || input >= static_cast<int>(node->inputs.size())) {
    Log::Warning("Animation graph \"{}\": {} of input {} of node {}, which has {} inputs", name_, operation, input,
                 mixer, node->inputs.size());
    return nullptr;
  }
  return &node->inputs[static_cast<std::size_t>(input)];
}

const AnimationGraph::Input* AnimationGraph::FindInput(AnimationNodeId mixer, int input,
                                                       std::string_view operation) const {
  return const_cast<AnimationGraph*>(this)->FindInput(mixer, input, operation);
}

// Floats arrive widened to double. NaN fails both tests, whatever `unbounded` says.
bool AnimationGraph::Takes(double value, std::string_view operation, bool unbounded) const {
  if (std::isfinite(value) || (unbounded && std::isinf(value))) return true;
  Log::Warning("Animation graph \"{}\": {} of {}, which is not a number it takes", name_, operation, value);
  return false;
}

// Climbs from `below` along the outputs, which ends because the wiring never holds a loop. With
// node 0 feeding 1 and 1 feeding 2, Above(2, 0) visits 0, 1, 2 and is true, while Above(0, 2) is
// false.
bool AnimationGraph::Above(AnimationNodeId node, AnimationNodeId below) const {
  for (AnimationNodeId at = below; at != kNoAnimationNode; at = nodes_[static_cast<std::size_t>(at)]->output) {
    if (at == node) return true;
  }
  return false;
}

// Expects a node that exists. Only the link is cut: the input keeps its weight and mask for
// whatever feeds it next.
void AnimationGraph::Detach(AnimationNodeId source) {
  Node& node = *nodes_[static_cast<std::size_t>(source)];
  if (node.output == kNoAnimationNode) return;
  baseFound_ = false;
  for (Input& input : nodes_[static_cast<std::size_t>(node.output)]->inputs) {
    if (input.source == source) input.source = kNoAnimationNode;
  }
  node.output = kNoAnimationNode;
}

// All checks come before the first write, so a refused call leaves the wiring as it was. The input
// takes the new weight but keeps the mask it had.
bool AnimationGraph::Connect(AnimationNodeId source, AnimationNodeId mixer, int input, float weight) {
  Input* slot = FindInput(mixer, input, "Connect");
  Node* node = slot ? Find(source, "Connect") : nullptr;
  if (!node || !Takes(weight, "Connect")) return false;
  if (slot->source != kNoAnimationNode) {
    Log::Warning("Animation graph \"{}\": Connect to input {} of node {}, which node {} feeds", name_, input, mixer,
                 slot->source);
    return false;
  }
  if (node->output != kNoAnimationNode) {
    Log::Warning("Animation graph \"{}\": Connect of node {}, which feeds node {} already", name_, source,
                 node->output);
    return false;
  }
  // Also refuses a mixer as its own input, since a node counts as above itself.
  if (Above(source, mixer)) {
    Log::Warning("Animation graph \"{}\": Connect of node {} into node {} would make a loop", name_, source, mixer);
    return false;
  }
  *slot = Input{source, weight, slot->mask};
  node->output = mixer;
  baseFound_ = false;
  return true;
}

void AnimationGraph::Disconnect(AnimationNodeId mixer, int input) {
  Input* slot = FindInput(mixer, input, "Disconnect");
  if (slot && slot->source != kNoAnimationNode) Detach(slot->source);
}

// To splice new mixer 5 in above node 3, which feeds input 0 of mixer 4, call Relink(4, 0, 5),
// which leaves 3 loose, then Connect(3, 5, 0).
bool AnimationGraph::Relink(AnimationNodeId mixer, int input, AnimationNodeId source) {
  Input* slot = FindInput(mixer, input, "Relink");
  if (!slot || !Find(source, "Relink")) return false;
  if (Above(source, mixer)) {
    Log::Warning("Animation graph \"{}\": Relink of node {} into node {} would make a loop", name_, source, mixer);
    return false;
  }
  // If `source` already feeds this very input, this empties it, the next line finds nothing to
  // detach, and the link is made again unchanged.
  Detach(source);
  if (slot->source != kNoAnimationNode) Detach(slot->source);
  slot->source = source;
  nodes_[static_cast<std::size_t>(source)]->output = mixer;
  baseFound_ = false;
  return true;
}

AnimationNodeId AnimationGraph::GetInput(AnimationNodeId mixer, int input) const {
  const Input* slot = FindInput(mixer, input, "GetInput");
  return slot ? slot->source : kNoAnimationNode;
}

AnimationNodeId AnimationGraph::GetOutput(AnimationNodeId node) const {
  return Read(node, "GetOutput", &Node::output, kNoAnimationNode);
}

int AnimationGraph::GetInputCount(AnimationNodeId mixer) const {
  const Node* node = Find(mixer, "GetInputCount");
  return node ? static_cast<int>(node->inputs.size()) : 0;
}

float AnimationGraph::GetInputWeight(AnimationNodeId mixer, int input) const {
  const Input* slot = FindInput(mixer, input, "GetInputWeight");
  return slot ? slot->weight : 0.0f;
}

void AnimationGraph::SetInputWeight(AnimationNodeId mixer, int input, float weight) {
  Input* slot = FindInput(mixer, input, "SetInputWeight");
  if (slot && Takes(weight, "SetInputWeight")) slot->weight = weight;
}

AvatarMaskPtr AnimationGraph::GetInputMask(AnimationNodeId mixer, int input) const {
  const Input* slot = FindInput(mixer, input, "GetInputMask");
  return slot ? slot->mask : nullptr;
}

void AnimationGraph::SetInputMask(AnimationNodeId mixer, int input, AvatarMaskPtr mask) {
  if (Input* slot = FindInput(mixer, input, "SetInputMask")) slot->mask = std::move(mask);
}

// The output may itself feed a mixer; steps only go downwards, so the nodes above it are not
// played.
void AnimationGraph::SetOutput(AnimationNodeId node) {
  if (node != kNoAnimationNode && !Find(node, "SetOutput")) return;
  output_ = node;
  baseFound_ = false;
}

double AnimationGraph::GetTime(AnimationNodeId node) const { return Read(node, "GetTime", &Node::time); }

void AnimationGraph::SetTime(AnimationNodeId node, double seconds) {
  Node* found = Find(node, "SetTime");
  if (!found || !Takes(seconds, "SetTime")) return;
  found->time = seconds;
  // Counted from the clip's beginning, so the playback position depends on `seconds` alone and not
  // on where the clip was. A controller node only gets the new time; its state machine stays where
  // it is.
  if (found->clip) found->clipTime = Advanced({}, static_cast<float>(seconds), found->clip->length);
  found->fresh = true;
}

float AnimationGraph::GetSpeed(AnimationNodeId node) const { return Read(node, "GetSpeed", &Node::speed); }

void AnimationGraph::SetSpeed(AnimationNodeId node, float speed) {
  Node* found = Find(node, "SetSpeed");
  if (found && Takes(speed, "SetSpeed")) found->speed = speed;
}

double AnimationGraph::GetDuration(AnimationNodeId node) const { return Read(node, "GetDuration", &Node::duration); }

void AnimationGraph::SetDuration(AnimationNodeId node, double seconds) {
  Node* found = Find(node, "SetDuration");
  if (found && Takes(seconds, "SetDuration", true)) found->duration = seconds;
}

// Worked out at each call, so a jump back or a longer duration makes a finished node unfinished
// again.
bool AnimationGraph::IsDone(AnimationNodeId node) const {
  const Node* found = Find(node, "IsDone");
  return found && found->time >= found->duration;
}

bool AnimationGraph::IsHeld(AnimationNodeId node) const { return Read(node, "IsHeld", &Node::held); }

void AnimationGraph::SetHold(AnimationNodeId node, bool held) {
  if (Node* found = Find(node, "SetHold")) found->held = held;
}

AnimatorStateMachine* AnimationGraph::GetController(AnimationNodeId node) {
  Node* found = Find(node, "GetController");
  return found && found->machine ? &*found->machine : nullptr;
}

AnimatorStateMachine* AnimationGraph::baseController() {
  // The flag is separate from the pointer so that finding no controller is remembered too, instead
  // of searching the tree at every call.
  if (!baseFound_) {
    base_ = FirstController(output_);
    baseFound_ = true;
  }
  return base_;
}

AnimatorStateMachine* AnimationGraph::FirstController(AnimationNodeId id) {
  if (id == kNoAnimationNode) return nullptr;
  Node& node = *nodes_[static_cast<std::size_t>(id)];
  if (node.machine) return &*node.machine;
  for (const Input& input : node.inputs) {
    if (AnimatorStateMachine* found = FirstController(input.source)) return found;
  }
  return nullptr;
}

// The lists are emptied even when the graph is stopped or has no output, so it then reports no
// clips, no events and zero velocity.
void AnimationGraph::Advance(float seconds) {
  retired_.clear();
  clips_.clear();
  firedEvents_.clear();
  rootVelocity_ = Vector3{0.0f};
  if (isPlaying() && output_ != kNoAnimationNode) Visit(output_, seconds, 1.0f, 1.0f);
}

// `rate` is the product of the speeds above the node, `weight` that of the input weights.
void AnimationGraph::Visit(AnimationNodeId id, float seconds, float rate, float weight) {
  Node& node = *nodes_[static_cast<std::size_t>(id)];
  // With a mixer at speed 2 above a clip at speed 0.5, a step of 0.1 s moves the mixer by 0.2 and
  // the clip by 0.1 × 2 × 0.5 = 0.1.
  const float step = seconds * rate * node.speed;
  if (!node.held) {
    node.time += step;
    if (node.clip) {
      // Starting a hair earlier after a start or jump lets an event at exactly that time count as
      // passed.
      const ClipTime from = node.fresh ? JustBefore(node.clipTime) : node.clipTime;
      node.clipTime = Advanced(node.clipTime, step, node.clip->length);
      node.clip->CollectEvents(from, node.clipTime, firedEvents_, weight);
    }
    if (node.machine) {
      node.machine->Advance(step);
      // Copied by value, so scaling the weight leaves the machine's own list alone: an event at
      // 0.5 under an input weight of 0.4 is passed on at 0.2.
      for (FiredAnimationEvent fired : node.machine->firedEvents()) {
        fired.weight *= weight;
        firedEvents_.push_back(fired);
      }
    }
    // Inside the branch on purpose: a node held since its start or jump stays fresh, and its first
    // event is still due on release.
    node.fresh = false;
  }
  // Outside the branch, so a held clip still adds its frozen pose.
  if (node.clip) clips_.push_back({node.clip.get(), node.clip->PlayedSeconds(node.clipTime), weight});
  if (node.machine) {
    node.machine->CollectClips(weight, clips_);
    // The step length is left out because Animator::MoveRoot multiplies by it; the speeds have to
    // go in here. A velocity of 3 at weight 0.5 and combined speed 2 adds 3 × 0.5 × 2 = 3.
    rootVelocity_ += node.machine->rootVelocity() * (weight * rate * node.speed);
  }
  // Inputs of weight 0 are visited as well, so their time runs on and their events are gathered
  // with weight 0.
  for (const Input& input : node.inputs) {
    if (input.source != kNoAnimationNode) Visit(input.source, seconds, rate * node.speed, weight * input.weight);
  }
}

}  // namespace engine
