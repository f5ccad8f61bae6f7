#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/animation_graph.h"
#include "engine/anim/animation_module.h"
#include "engine/anim/animator_state_machine.h"
#include "engine/anim/human_body_bones.h"
#include "engine/anim/ik_pass.h"
#include "engine/anim/skeleton_pose.h"
#include "engine/anim/string_to_hash.h"
#include "engine/core/behaviour.h"

namespace engine {

class Transform;

// A parameter or state given by name or by its StringToHash id; the name, when given, is what
// warnings show.
struct NameOrId {
  NameOrId(int hash) : id(hash) {}
  NameOrId(std::string_view text) : id(StringToHash(text)), name(text) {}
  NameOrId(const char* text) : NameOrId(std::string_view(text)) {}
  NameOrId(const std::string& text) : NameOrId(std::string_view(text)) {}

  std::string label() const { return name.empty() ? std::to_string(id) : std::string(name); }

  int id;
  std::string_view name;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };
// What an animator does while no renderer under its object was seen by a camera at the last
// render point: everything, everything but posing and the look-at pass, or nothing at all (its
// states, events and root motion stand still).
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

// Plays a controller's state machine on its object in the animation phase, on game time ×
// `speed` (real time in UnscaledTime mode), or a graph given to it in place of its controller.
// One step: the float parameters take the curves of the clips played (by their effective
// weights); events of the motions passed are sent as named messages to the object's components,
// each with its clip's weight (CurrentAnimationEvent); the object moves by the root motion when
// `applyRootMotion` is on and OnAnimatorMove runs on its components; the avatar's bones go back
// to their rest pose; then, for each layer marked for it, OnAnimatorIK(layer) runs on the
// components, and the look-at they set turns a humanoid's head and upper body. Driven by a
// graph, the parameters, states, layers and passes are those of the graph's base controller.
// Parameter and state mistakes (unknown names, wrong types, no controller) are warnings logged,
// answered with zero. Play and CrossFade take effect at once. Disabling resets states and
// parameters unless `keepAnimatorStateOnDisable`.
class Animator final : public Behaviour, public Animated {
  ENGINE_COMPONENT(Animator)

 public:
  Animator() = default;
  // The copy starts in the controller's default states, as if newly created.
  Animator(const Animator& other);

  const AnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }
  // Starts the controller in its default states with default parameters.
  void SetController(AnimatorControllerPtr controller);

  // The graph that drives it from its next step, destroying the one that drove it before; none,
  // or a graph destroyed since, hands it back to its controller. A graph drives one animator: one
  // that drives another is refused with a warning. A copy of the animator starts without one.
  void SetGraph(AnimationGraphPtr graph);
  const AnimationGraphPtr& graph() const { return graph_; }
  // Every clip of the last step's blend with its effective weight; the clips stay readable
  // until the next step or a new graph.
  std::span<const WeightedClip> playingClips() const { return clips_; }

  std::shared_ptr<const Avatar> avatar;
  float speed = 1.0f;
  bool applyRootMotion = false;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
  bool keepAnimatorStateOnDisable = false;

  static int StringToHash(std::string_view name) { return engine::StringToHash(name); }

  void SetFloat(NameOrId parameter, float value);
  // Moves toward `value` with critically damped smoothing over about `dampTime` seconds.
  void SetFloat(NameOrId parameter, float value, float dampTime, float deltaTime);
  void SetInt(NameOrId parameter, int value);
  void SetBool(NameOrId parameter, bool value);
  void SetTrigger(NameOrId parameter);
  void ResetTrigger(NameOrId parameter);
  float GetFloat(NameOrId parameter) const;
  int GetInt(NameOrId parameter) const;
  bool GetBool(NameOrId parameter) const;

  int layerCount() const;
  std::string GetLayerName(int layer) const;
  // -1 when there is no layer of that name.
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, int stateHash) const;

  // Layer -1 plays the first layer that has the state.
  void Play(NameOrId state, int layer = -1, float normalizedTime = 0.0f);
  // A blend lasting `normalizedDuration` of the current state's length.
  void CrossFade(NameOrId state, float normalizedDuration, int layer = -1, float normalizedTime = 0.0f);
  void CrossFadeInFixedTime(NameOrId state, float seconds, int layer = -1, float normalizedTime = 0.0f);

  // A bone of a humanoid avatar; absent for other models or unmapped bones.
  Ref<Transform> GetBoneTransform(HumanBodyBones bone) const;
  // The first transform of that name under the animator's object (the object included).
  Ref<Transform> FindBone(std::string_view name) const;
  bool isHuman() const { return avatar && avatar->isHuman; }

  // The root motion of the last step, in world space, and its speed.
  Vector3 deltaPosition() const { return deltaPosition_; }
  Vector3 velocity() const { return velocity_; }
  // Where the last step's root motion takes the object: its position before that step plus
  // deltaPosition(), which an OnAnimatorMove receiver reads to place the body itself.
  Vector3 rootPosition() const { return rootPosition_; }

  // Heard only inside OnAnimatorIK, and only for that layer's pass; each pass starts at weight
  // 0 with no point, and turns nothing until it is given one. Weights are clamped to 0..1 (NaN
  // reads 0); a generic avatar does not turn.
  void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                       float clampWeight = 0.5f);
  void SetLookAtPosition(const Vector3& position);
  // Hand and foot goals, heard only inside OnAnimatorIK as the look-at is (see IkPass); a goal
  // reads as animated (the world placement of its humanoid bone, else of the object) until set.
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  Quaternion GetIKRotation(AvatarIKGoal goal) const;
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  float GetIKRotationWeight(AvatarIKGoal goal) const;
  // What each pass of the last step asked for, in pass order.
  std::span<const IkPassRecord> ikPasses() const { return ik_.records(); }

  // One evaluation of `seconds` (before `speed`), as the animation phase runs it.
  void Evaluate(float seconds);
  void Animate(float gameSeconds, float realSeconds) override;

  // Takes the avatar's rest pose, before the first frame's updates can move a bone.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The state machine it plays: its graph's base controller, else its own; null for none.
  AnimatorStateMachine* Playing();
  const AnimatorStateMachine* Playing() const;
  AnimatorStateMachine* Machine(std::string_view operation);
  const AnimatorStateMachine* Machine(std::string_view operation) const;
  AnimatorLayerPlayback* Layer(int layer, std::string_view operation);
  const AnimatorLayerPlayback* Layer(int layer, std::string_view operation) const;
  void Report(ParameterAccess access, const NameOrId& parameter, std::string_view type) const;
  void Fade(const NameOrId& state, float seconds, bool normalized, int layer, float normalizedTime);
  // Whether the culling mode lets this step do that much while no renderer under it is seen.
  bool Culled(AnimatorCullingMode from) const;
  // Steps the graph when given, else the controller, and keeps the step's clips and events;
  // answers the root velocity.
  Vector3 Advance(AnimationGraph* graph, float step);
  void MoveRoot(const Vector3& localVelocity, float step);
  void RunIkPasses();
  std::array<LimbGoal, kLimbGoalCount> AnimatedLimbs() const;

  AnimatorControllerPtr controller_;
  std::optional<AnimatorStateMachine> machine_;
  AnimationGraphPtr graph_;
  std::vector<WeightedClip> clips_;
  std::map<int, float> dampVelocities_;
  std::vector<FiredAnimationEvent> eventsToSend_;
  Vector3 deltaPosition_{0.0f};
  Vector3 velocity_{0.0f};
  Vector3 rootPosition_{0.0f};
  SkeletonPose pose_;
  IkPass ik_;
  bool resetOnEnable_ = true;  // the first enable starts from the defaults
};

}  // namespace engine
