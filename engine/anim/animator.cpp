/*
 * Drives an object from its own state machine or from a graph set over it, with Playing choosing
 * between the two. Animate picks the clock and calls Evaluate, which advances the source, writes
 * curves into parameters, moves the root, sends events, then applies the pose and runs the
 * inverse-kinematics passes. Parameter, layer and state calls act on whatever Playing returns,
 * mostly through Machine and Layer, which warn and give null when there is nothing to act on. Game
 * code runs in the middle of Evaluate and may swap the controller or graph, so what is still
 * needed is copied or kept alive first. OnEnable and OnDisable register the animator for stepping
 * and decide whether its state restarts.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_events.h"
#include "engine/core/call_on_components.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/vector_format.h"
#include "engine/math/scalar_math.h"

namespace engine {

// Copies settings, controller and pose but no playback: the state machine, graph and damping
// velocities are left out. A graph drives one animator at a time, so the copy cannot share it.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      Animated(other),
      avatar(other.avatar),
      speed(other.speed),
      applyRootMotion(other.applyRootMotion),
      updateMode(other.updateMode),
      cullingMode(other.cullingMode),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      controller_(other.controller_),
      pose_(other.pose_) {}

// Rebuilds the state machine even when given the controller it already has, which is how OnEnable
// restarts it. Damping velocities go too, as they belong to the old parameter values. A graph in
// place is not touched and goes on playing in front of the new machine.
void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  machine_.reset();
  dampVelocities_.clear();
  if (!controller_) return;
  machine_.emplace(controller_);
  for (const std::string& problem : machine_->problems()) Log::Warning("{}: {}", *this, problem);
}

// Setting the same graph again must return early, or the lines below would destroy the graph being
// set. Null goes back to the animator's own controller.
void Animator::SetGraph(AnimationGraphPtr graph) {
  if (graph == graph_) return;
  if (graph && graph->driven_ && graph->driven_.get() != this) {
    Log::Warning("{}: SetGraph of \"{}\", which drives {}", *this, graph->name(), graph->driven_);
    return;
  }
  // The replaced graph is destroyed, not merely let go, so other holders see isValid() turn false.
  if (graph_ && graph_->isValid()) graph_->Destroy();
  graph_ = std::move(graph);
  if (graph_) graph_->driven_ = Ref<Component>(*this);
  // These entries hold bare pointers to clips that the old graph may have been the last to keep.
  clips_.clear();
}

// A valid graph wins even when it has no controller: the result is then null, with no fall back to
// `machine_`. The pointer lasts only until the controller, the graph or its wiring changes.
AnimatorStateMachine* Animator::Playing() {
  if (graph_ && graph_->isValid()) return graph_->baseController();
  return machine_ ? &*machine_ : nullptr;
}

const AnimatorStateMachine* Animator::Playing() const { return const_cast<Animator*>(this)->Playing(); }

AnimatorStateMachine* Animator::Machine(std::string_view operation) {
  AnimatorStateMachine* machine = Playing();
  if (!machine) Log::Warning("{}: {} needs a controller", *this, operation);
  return machine;
}

const AnimatorStateMachine* Animator::Machine(std::string_view operation) const {
  return const_cast<Animator*>(this)->Machine(operation);
}

// Gives null, after a warning, both without a controller and for an index outside the layers;
// callers then return a default or do nothing. The pointer goes into the state machine, so it must
// not be kept across a controller swap.
AnimatorLayerPlayback* Animator::Layer(int layer, std::string_view operation) {
  AnimatorStateMachine* machine = Machine(operation);
  if (!machine) return nullptr;
  if (layer < 0 || layer >= static_cast<int>(machine->layers().size())) {
    Log::Warning("{}: {} of layer {}, which does not exist", *this, operation, layer);
    return nullptr;
  }
  return &machine->layers()[static_cast<std::size_t>(layer)];
}

const AnimatorLayerPlayback* Animator::Layer(int layer, std::string_view operation) const {
  return const_cast<Animator*>(this)->Layer(layer, operation);
}

// Turns the outcome of a parameter write into a warning; any other outcome logs nothing.
void Animator::Report(ParameterAccess access, const NameOrId& parameter, std::string_view type) const {
  if (access == ParameterAccess::Missing) {
    Log::Warning("{}: parameter \"{}\" does not exist", *this, parameter.label());
  } else if (access == ParameterAccess::WrongType) {
    Log::Warning("{}: parameter \"{}\" is not a {}", *this, parameter.label(), type);
  }
}

void Animator::SetFloat(NameOrId parameter, float value) {
  if (auto* machine = Machine("SetFloat"))
    Report(machine->parameters().SetFloat(parameter.id, value), parameter, "Float");
}

// Moves the parameter part of the way to `value` at each call, so it has to be called repeatedly.
// The velocity is remembered per parameter id between calls, starts at zero and is updated by
// SmoothDamp.
void Animator::SetFloat(NameOrId parameter, float value, float dampTime, float deltaTime) {
  const AnimatorStateMachine* machine = Playing();
  // Playing is silent, so the plain SetFloat is left to log the missing controller, once.
  if (!machine) return SetFloat(parameter, value);
  float& velocity = dampVelocities_[parameter.id];
  float current = machine->parameters().GetFloat(parameter.id);
  SetFloat(parameter, SmoothDamp(current, value, velocity, dampTime, deltaTime));
}

void Animator::SetInt(NameOrId parameter, int value) {
  if (auto* machine = Machine("SetInt")) Report(machine->parameters().SetInt(parameter.id, value), parameter, "Int");
}

void Animator::SetBool(NameOrId parameter, bool value) {
  if (auto* machine = Machine("SetBool")) Report(machine->parameters().SetBool(parameter.id, value), parameter, "Bool");
}

void Animator::SetTrigger(NameOrId parameter) {
  if (auto* machine = Machine("SetTrigger"))
    Report(machine->parameters().SetTrigger(parameter.id, true), parameter, "Trigger");
}

void Animator::ResetTrigger(NameOrId parameter) {
  if (auto* machine = Machine("ResetTrigger"))
    Report(machine->parameters().SetTrigger(parameter.id, false), parameter, "Trigger");
}

float Animator::GetFloat(NameOrId parameter) const {
  const auto* machine = Machine("GetFloat");
  return machine ? machine->parameters().GetFloat(parameter.id) : 0.0f;
}

int Animator::GetInt(NameOrId parameter) const {
  const auto* machine = Machine("GetInt");
  return machine ? machine->parameters().GetInt(parameter.id) : 0;
}

bool Animator::GetBool(NameOrId parameter) const {
  const auto* machine = Machine("GetBool");
  return machine && machine->parameters().GetBool(parameter.id);
}

int Animator::layerCount() const {
  const AnimatorStateMachine* machine = Playing();
  return machine ? static_cast<int>(machine->layers().size()) : 0;
}

std::string Animator::GetLayerName(int layer) const {
  const auto* playback = Layer(layer, "GetLayerName");
  return playback ? playback->name() : std::string();
}

// Exact match, first layer wins, -1 for none. Without a controller layerCount() is 0, so the loop
// never reaches the null Playing() would return.
int Animator::GetLayerIndex(std::string_view name) const {
  for (int layer = 0; layer < layerCount(); ++layer) {
    if (Playing()->layers()[static_cast<std::size_t>(layer)].name() == name) return layer;
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  const auto* playback = Layer(layer, "GetLayerWeight");
  return playback ? playback->weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // Out of range weights are pulled in, not refused: 1.5 is stored as 1.
  if (auto* playback = Layer(layer, "SetLayerWeight")) playback->weight = std::clamp(weight, 0.0f, 1.0f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const auto* playback = Layer(layer, "GetCurrentAnimatorStateInfo");
  return playback ? playback->currentStateInfo() : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  const auto* playback = Layer(layer, "GetNextAnimatorStateInfo");
  return playback ? playback->nextStateInfo() : AnimatorStateInfo{};
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
  const auto* playback = Layer(layer, "GetAnimatorTransitionInfo");
  return playback ? playback->transitionInfo() : AnimatorTransitionInfo{};
}

bool Animator::IsInTransition(int layer) const {
  const auto* playback = Layer(layer, "IsInTransition");
  return playback && playback->isInTransition();
}

bool Animator::HasState(int layer, int stateHash) const {
  const auto* playback = Layer(layer, "HasState");
  return playback && playback->HasState(stateHash);
}

// A jump is a fade of zero seconds, so Play shares the state search and warnings of the fades.
void Animator::Play(NameOrId state, int layer, float normalizedTime) {
  Fade(state, 0.0f, false, layer, normalizedTime);
}

void Animator::CrossFade(NameOrId state, float normalizedDuration, int layer, float normalizedTime) {
  Fade(state, normalizedDuration, true, layer, normalizedTime);
}

void Animator::CrossFadeInFixedTime(NameOrId state, float seconds, int layer, float normalizedTime) {
  Fade(state, seconds, false, layer, normalizedTime);
}

void Animator::Fade(const NameOrId& state, float duration, bool normalized, int layer, float normalizedTime) {
  AnimatorStateMachine* machine = Machine("Play");
  if (!machine) return;
  // A negative layer means the first one that has the state: for a state on layers 1 and 2, layer
  // 1. When no layer has it, layer 0 is used and CrossFade fails there, which logs the warning.
  if (layer < 0) {
    auto layers = machine->layers();
    auto found = std::ranges::find_if(layers, [&](const auto& playback) { return playback.HasState(state.id); });
    layer = found == layers.end() ? 0 : static_cast<int>(found - layers.begin());
  }
  AnimatorLayerPlayback* playback = Layer(layer, "Play");
  if (!playback) return;
  // A normalized duration is a share of the state being left, not of the target: 0.25 with a
  // current state 2 s long fades for 0.5 s.
  float seconds = normalized ? duration * playback->currentStateInfo().length : duration;
  if (!playback->CrossFade(state.id, seconds, normalizedTime)) {
    Log::Warning("{}: layer {} has no state \"{}\"", *this, layer, state.label());
  }
}

// Empty when the avatar is not human, does not map the bone, or names an object that is not found,
// so callers must test the result.
Ref<Transform> Animator::GetBoneTransform(HumanBodyBones bone) const {
  if (!isHuman()) return {};
  auto found = avatar->boneNames.find(bone);
  return found == avatar->boneNames.end() ? Ref<Transform>() : FindBone(found->second);
}

// Walks the hierarchy anew at every call and takes the first object of that name, so duplicate
// names resolve to the earliest one found.
Ref<Transform> Animator::FindBone(std::string_view name) const {
  for (const Ref<Transform>& candidate : GetComponentsInChildren<Transform>(true)) {
    if (candidate->sceneObject().name() == name) return candidate;
  }
  return {};
}

// One step, in an order that receivers rely on: parameters and root are up to date before events
// and OnAnimatorMove run, and the pose comes after them.
void Animator::Evaluate(float seconds) {
  // Comes before the culling return, so a culled animator does not keep the records of an earlier
  // step.
  ik_.ClearRecords();
  const bool unseen =
      cullingMode != AnimatorCullingMode::AlwaysAnimate && !AnimationModule::Current().IsSeen(sceneObject());
  // Nothing advances here, so the state resumes later where it stopped. The motion values are
  // reset so that readers do not take the last step's movement for a current one.
  if (unseen && cullingMode == AnimatorCullingMode::CullCompletely) {
    deltaPosition_ = velocity_ = Vector3{0.0f};
    rootPosition_ = transform().position();
    return;
  }
  // A graph may be destroyed by whoever else holds it; dropping it here lets the own controller
  // play from this step on.
  if (graph_ && !graph_->isValid()) SetGraph(nullptr);
  // The events point into the graph's and the controller's clips; keep them while game code
  // may swap or destroy them.
  const AnimationGraphPtr graph = graph_;
  const AnimatorControllerPtr controller = controller_;
  const float step = seconds * speed;
  const Vector3 rootVelocity = Advance(graph.get(), step);
  if (graph || machine_) {
    // Runs after Advance, so curve values reach this step's receivers, while the state machine can
    // use them only from the next step.
    if (AnimatorStateMachine* machine = Playing()) machine->parameters().WriteCurves(clips_);
    MoveRoot(rootVelocity, step);
    DeliverAnimationEvents(*this, eventsToSend_);
    CallOnComponents(sceneObject(), "OnAnimatorMove", [](Component& component) { component.OnAnimatorMove(); });
  }
  // In the remaining culling mode an unseen animator has already advanced, moved its root and sent
  // its events; only the work on the bones is saved.
  if (unseen) return;
  // Bound again at each step because `avatar` can be assigned at any time, even by the receivers
  // just called.
  pose_.Bind(avatar, *this);
  pose_.Apply();
  RunIkPasses();
}

// Copies clips and events into the animator's own lists, since a receiver may advance or destroy
// the source while they are being sent. While a graph plays, `machine_` is not advanced and keeps
// its state for when the graph goes.
Vector3 Animator::Advance(AnimationGraph* graph, float step) {
  if (graph) {
    graph->Advance(step);
    clips_.assign(graph->clips().begin(), graph->clips().end());
    eventsToSend_.assign(graph->firedEvents().begin(), graph->firedEvents().end());
    return graph->rootVelocity();
  }
  if (!machine_) return Vector3{0.0f};
  machine_->Advance(step);
  // CollectClips adds to the list it is given, so the last step's clips must go first.
  clips_.clear();
  machine_->CollectClips(1.0f, clips_);
  eventsToSend_.assign(machine_->firedEvents().begin(), machine_->firedEvents().end());
  return machine_->rootVelocity();
}

// Turns the velocity from the object's space into world space. Unrotated, (0, 0, 2) over a step of
// 0.5 gives a movement of (0, 0, 1). The results are recorded even when `applyRootMotion` is off,
// so OnAnimatorMove can read them and move the object its own way.
void Animator::MoveRoot(const Vector3& localVelocity, float step) {
  velocity_ = transform().rotation() * localVelocity;
  deltaPosition_ = velocity_ * step;
  rootPosition_ = transform().position() + deltaPosition_;
  if (applyRootMotion) transform().SetPosition(rootPosition_);
}

// Runs one OnAnimatorIK round for each controller layer that asks for it, in layer order. With a
// graph, the layers are those of its base controller.
void Animator::RunIkPasses() {
  const AnimatorStateMachine* machine = Playing();
  if (!machine) return;
  // The passes may swap the controller or destroy the graph.
  const AnimatorControllerPtr playing = machine->controller();
  const AnimationGraphPtr graph = graph_;
  for (std::size_t layer = 0; layer < playing->layers.size(); ++layer) {
    if (!playing->layers[layer].ikPass) continue;
    const int index = static_cast<int>(layer);
    // The limbs are measured afresh for each pass, so a later layer starts from bones the earlier
    // look-at has already turned.
    ik_.Begin(index, AnimatedLimbs());
    CallOnComponents(sceneObject(), "OnAnimatorIK", [index](Component& component) { component.OnAnimatorIK(index); });
    ik_.End();
    const IkPassRecord& pass = ik_.records().back();
    if (!isHuman() || !pass.lookAtPositionSet) continue;
    // The body part is the lowest torso bone the avatar has: spine, else chest, else upper chest.
    // It may still be empty, as may the head and eyes.
    Ref<Transform> body = GetBoneTransform(HumanBodyBones::Spine);
    if (!body) body = GetBoneTransform(HumanBodyBones::Chest);
    if (!body) body = GetBoneTransform(HumanBodyBones::UpperChest);
    ApplyLookAt(pass.lookAt, transform(),
                {body, GetBoneTransform(HumanBodyBones::Head), GetBoneTransform(HumanBodyBones::LeftEye),
                 GetBoneTransform(HumanBodyBones::RightEye)});
  }
}

// A limb without a bone takes the place and rotation of the animator's own object, so each goal
// has a starting value even for an avatar that is not human.
std::array<LimbGoal, kLimbGoalCount> Animator::AnimatedLimbs() const {
  constexpr std::array<HumanBodyBones, kLimbGoalCount> bones{HumanBodyBones::LeftFoot, HumanBodyBones::RightFoot,
                                                             HumanBodyBones::LeftHand, HumanBodyBones::RightHand};
  std::array<LimbGoal, kLimbGoalCount> limbs;
  for (std::size_t goal = 0; goal < kLimbGoalCount; ++goal) {
    Ref<Transform> bone = GetBoneTransform(bones[goal]);
    const Transform& placed = bone ? *bone : transform();
    limbs[goal].position = placed.position();
    limbs[goal].rotation = placed.rotation();
  }
  return limbs;
}

// The look-at and goal calls hand over to `ik_`, whose pass RunIkPasses opens and closes around
// each OnAnimatorIK.
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
  ik_.SetLookAtWeight(*this, weight, bodyWeight, headWeight, eyesWeight, clampWeight);
}

void Animator::SetLookAtPosition(const Vector3& position) { ik_.SetLookAtPosition(*this, position); }

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) { ik_.SetPosition(*this, goal, position); }

void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { ik_.SetRotation(*this, goal, rotation); }

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) { ik_.SetPositionWeight(*this, goal, weight); }

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) { ik_.SetRotationWeight(*this, goal, weight); }

Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return ik_.Goal(*this, goal, "GetIKPosition").position; }

Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const { return ik_.Goal(*this, goal, "GetIKRotation").rotation; }

float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  return ik_.Goal(*this, goal, "GetIKPositionWeight").positionWeight;
}

float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
  return ik_.Goal(*this, goal, "GetIKRotationWeight").rotationWeight;
}

// Only UnscaledTime runs on real time; the animator's `speed` is applied later, in Evaluate, to
// either clock.
void Animator::Animate(float gameSeconds, float realSeconds) {
  Evaluate(updateMode == AnimatorUpdateMode::UnscaledTime ? realSeconds : gameSeconds);
}

void Animator::Start() { pose_.Bind(avatar, *this); }

void Animator::OnEnable() {
  // Handing the controller back to itself builds a new state machine, so playback starts over.
  if (resetOnEnable_) SetController(controller_);
  resetOnEnable_ = false;
  AnimationModule::Current().Add(*this);
}

void Animator::OnDisable() {
  AnimationModule::Current().Remove(*this);
  // Decided on disabling, so changing `keepAnimatorStateOnDisable` while disabled does not affect
  // the next enable. Only the own state machine restarts; a graph keeps its state.
  resetOnEnable_ = !keepAnimatorStateOnDisable;
}

}  // namespace engine
