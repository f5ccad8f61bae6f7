/*
 * Supplies the steps from which a species' template is put together. A Skeleton hangs named bones
 * under the creature and records each name; Equip then adds the shared components and gives those
 * names to the avatar, and FindBone looks the bones up again for the species' fields. All chains
 * therefore have to be made before Equip reads the list. The controllers are made apart from this,
 * with every state named "prefix|state".
 */
#include "content/templates/creature_kit.h"

#include <algorithm>

#include "content/scenes/sound_channels.h"
#include "engine/core/instantiate.h"
#include "engine/core/tags.h"
#include "runner/creatures/creature_controller.h"

namespace content::creature_kit {

engine::AnimatorControllerPtr SpeciesController(const std::string& prefix, const std::vector<std::string>& states) {
  std::vector<CreatureState> made;
  for (const std::string& own : states) {
    // The test reads the bare name, before the prefix goes on: "Step1-" and "ToSleep" play once,
    // "Walk" loops.
    const bool loops = !own.starts_with("Die") && !own.starts_with("Step") && !own.starts_with("To");
    made.push_back({prefix + "|" + own, loops});
  }
  return CreatureAnimatorController(made);
}

engine::AnimatorControllerPtr Roaming(const engine::AnimatorControllerPtr& controller, const std::string& prefix) {
  // The layers are held by value, so the transitions added below go to the copy and the controller
  // passed in keeps its own.
  auto roaming = std::make_shared<engine::AnimatorController>(*controller);
  engine::AnimatorControllerLayer& layer = roaming->layers.at(0);
  const auto has = [&layer](const std::string& name) {
    return std::any_of(layer.states.begin(), layer.states.end(),
                       [&name](const engine::AnimatorState& state) { return state.name == name; });
  };
  using Mode = engine::AnimatorConditionMode;
  const auto into = [&](const std::string& own, std::vector<engine::AnimatorCondition> conditions) {
    const std::string state = prefix + "|" + own;
    // A transition to a state the species lacks is not added, and the false lets the caller try
    // another state.
    if (!has(state)) return false;
    engine::AnimatorTransition transition;
    transition.destination = state;
    transition.conditions = std::move(conditions);
    layer.anyStateTransitions.push_back(std::move(transition));
    return true;
  };
  into("Walk", {{Mode::Equals, "Move", 1.0f}});
  into("Run", {{Mode::Equals, "Move", 2.0f}});
  // One backward transition at most is added, since "Walk-" is tried only when "Step1-" is
  // missing.
  if (!into("Step1-", {{Mode::Equals, "Move", -1.0f}})) into("Walk-", {{Mode::Equals, "Move", -1.0f}});
  into("IdleAtk1", {{Mode::Equals, "Move", 0.0f}, {Mode::If, "Attack", 0.0f}});
  if (!layer.states.empty()) {
    engine::AnimatorTransition rest;
    // The first state's name already has its prefix, so it does not go through `into`, which would
    // put the prefix on twice.
    rest.destination = layer.states.front().name;
    rest.conditions = {{Mode::Equals, "Move", 0.0f}, {Mode::IfNot, "Attack", 0.0f}};
    layer.anyStateTransitions.push_back(std::move(rest));
  }
  return roaming;
}

Skeleton::Skeleton(engine::SceneObject& creature, const std::string& prefix, float height)
    : root_(engine::CreateObject("Root", engine::CreateObject(prefix, creature.transform()).transform()).transform()) {
  root_.SetLocalPosition({0.0f, height, 0.0f});
  bones_.push_back("Root");
}

// Each step is local to the bone before, so three bones of step 0.2 end 0.6 from `parent`. With no
// names the answer is `parent` itself.
engine::Transform& Skeleton::Chain(engine::Transform& parent, const std::vector<std::string>& names,
                                   engine::Vector3 step) {
  engine::Transform* at = &parent;
  for (const std::string& name : names) {
    engine::Transform& bone = engine::CreateObject(name, *at).transform();
    bone.SetLocalPosition(step);
    bones_.push_back(name);
    at = &bone;
  }
  return *at;
}

// If several bones share a name, the first one met is returned.
engine::Ref<engine::Transform> FindBone(const engine::SceneObject& creature, const std::string& name) {
  for (const engine::Ref<engine::Transform>& bone : creature.GetComponentsInChildren<engine::Transform>(true)) {
    if (bone->sceneObject().name() == name) return bone;
  }
  return {};
}

namespace detail {

Equipment Equip(engine::SceneObject& creature, const Skeleton& skeleton, engine::AnimatorControllerPtr controller,
                engine::Bounds bounds) {
  engine::Tags::Add(std::string(Creature::kTag));
  creature.SetTag(Creature::kTag);
  Equipment parts;
  parts.renderer = creature.AddComponent<engine::SkinnedMeshRenderer>();
  parts.renderer->localBounds = bounds;
  parts.body = creature.AddComponent<engine::Rigidbody>();
  parts.body->SetUseGravity(false);
  parts.animator = creature.AddComponent<engine::Animator>();
  auto avatar = std::make_shared<engine::Avatar>();
  avatar->skeleton = skeleton.bones();
  parts.animator->avatar = avatar;
  parts.animator->SetController(std::move(controller));
  for (int i = 0; i < 3; ++i) {
    auto& audio = RouteTo(creature.AddComponent<engine::AudioSource>(), SoundChannel::Action);
    audio.playOnAwake = false;
    // The order matters to the species, which reach these sources by index: the fliers loop
    // source[2].
    parts.sources.push_back(audio);
  }
  return parts;
}

}  // namespace detail

}  // namespace content::creature_kit
