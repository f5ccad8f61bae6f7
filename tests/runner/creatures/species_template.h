#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/human_body_bones.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_controller.h"

namespace creatures_test {

// A species' states the tests play, under its prefix, each with a clip of one second; Die, Step
// and To states play once, the others loop.
inline engine::AnimatorControllerPtr SpeciesController(const std::string& prefix,
                                                       const std::vector<std::string>& names) {
  std::vector<CreatureState> states;
  for (const std::string& own : names) {
    const bool loops = !own.starts_with("Die") && !own.starts_with("Step") && !own.starts_with("To");
    states.push_back({prefix + "|" + own, loops});
  }
  return CreatureAnimatorController(states);
}

// A chain of bones under `parent`, each `step` from the one before; answers the last.
inline engine::Transform& Chain(engine::Transform& parent, const std::vector<std::string>& names, engine::Vector3 step,
                                std::vector<std::string>& skeleton) {
  engine::Transform* at = &parent;
  for (const std::string& name : names) {
    engine::Transform& bone = engine::CreateObject(name, *at).transform();
    bone.SetLocalPosition(step);
    skeleton.push_back(name);
    at = &bone;
  }
  return *at;
}

// The bone of that name under `object`, or none.
inline engine::Ref<engine::Transform> FindBone(engine::SceneObject& object, const std::string& name) {
  for (const engine::Ref<engine::Transform>& bone : object.GetComponentsInChildren<engine::Transform>(true)) {
    if (bone->sceneObject().name() == name) return bone;
  }
  return {};
}

// A species' creature object under an anchor at `position`, tagged as a creature, with its model
// named by the prefix and the model's root `height` up.
struct SpeciesObject {
  engine::SceneObject& object;
  engine::Transform& root;
  std::vector<std::string> skeleton;
};
inline SpeciesObject MakeSpeciesObject(const std::string& prefix, engine::Vector3 position, float height) {
  engine::SceneObject& anchor = engine::CreateObject(prefix + " Anchor");
  engine::SceneObject& object = engine::CreateObject(prefix + " Creature", anchor.transform());
  object.SetTag(Creature::kTag);
  object.transform().SetPosition(position);
  std::vector<std::string> skeleton;
  engine::Transform& model = engine::CreateObject(prefix, object.transform()).transform();
  engine::Transform& root = Chain(model, {"Root"}, {0.0f, height, 0.0f}, skeleton);
  return {object, root, std::move(skeleton)};
}

// The species on its object, autonomous unless told otherwise: the avatar lists every bone, so
// the animator re-poses them each frame; a body without gravity, three audio sources, one
// renderer of the given bounds, and a clip named after every field listed.
template <class Species>
Species& EquipSpecies(SpeciesObject& made, engine::AnimatorControllerPtr controller, bool ai, engine::Bounds bounds,
                      const std::vector<std::pair<engine::AudioClipPtr Species::*, const char*>>& clips) {
  engine::SceneObject& object = made.object;
  auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
  renderer.localBounds = bounds;
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.SetUseGravity(false);
  auto& animator = object.AddComponent<engine::Animator>();
  auto avatar = std::make_shared<engine::Avatar>();
  avatar->skeleton = made.skeleton;
  animator.avatar = avatar;
  animator.SetController(std::move(controller));
  std::vector<engine::Ref<engine::AudioSource>> sources;
  for (int i = 0; i < 3; ++i) {
    auto& audio = object.AddComponent<engine::AudioSource>();
    audio.playOnAwake = false;
    sources.push_back(audio);
  }
  auto& species = object.AddComponent<Species>();
  species.useAI = ai;
  species.CanWalk = species.CanAttack = true;
  species.body = body;
  species.anm = animator;
  species.source = sources;
  species.rend = {renderer};
  species.Head = FindBone(object, "Head");
  for (const auto& [clip, name] : clips) species.*clip = std::make_shared<engine::AudioClip>(name, 1.0f);
  return species;
}

// Sets every listed bone field to the bone of its name.
template <class Species>
void FindBones(Species& species, const std::vector<std::pair<Creature::Bone Species::*, const char*>>& bones) {
  for (const auto& [bone, name] : bones) species.*bone = FindBone(species.sceneObject(), name);
}

}  // namespace creatures_test
