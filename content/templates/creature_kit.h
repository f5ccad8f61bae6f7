#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody.h"
#include "runner/creatures/creature.h"

// What every species' template is made of: the creature object tagged as a creature, its model
// (a child named by the species' prefix, which the creature reads its species from) with a
// skeleton the avatar lists, so the animator re-poses it each frame; an animator controller with
// the prefix's states, each a clip of one second; three audio sources (voice, body, wind); a body
// without gravity, which the creature holds on its ground itself; a renderer with the creature's
// bounds; and the species component with every bone and clip field set.
namespace content::creature_kit {

// The species' states under its prefix ("Rex|Walk"), the first one playing at the start; the Die,
// Step and To states play once, the others loop.
engine::AnimatorControllerPtr SpeciesController(const std::string& prefix, const std::vector<std::string>& states);

// A copy of a species' controller whose creature roams by itself: from any state, the base's
// "Move" 1 plays "Walk", 2 "Run", -1 the first backward step ("Step1-" or "Walk-"), and 0 the
// first state, or "IdleAtk1" while "Attack" is set; states the species lacks are left out.
engine::AnimatorControllerPtr Roaming(const engine::AnimatorControllerPtr& controller, const std::string& prefix);

// The model under the creature object: named by the prefix, with its root bone `height` up.
class Skeleton {
 public:
  Skeleton(engine::SceneObject& creature, const std::string& prefix, float height);

  engine::Transform& root() const { return root_; }
  // A chain of bones under `parent`, each `step` from the one before; answers the last.
  engine::Transform& Chain(engine::Transform& parent, const std::vector<std::string>& names, engine::Vector3 step);
  // Every bone made, for the avatar.
  const std::vector<std::string>& bones() const { return bones_; }

 private:
  engine::Transform& root_;
  std::vector<std::string> bones_;
};

// The bone of that name under `creature`, or none.
engine::Ref<engine::Transform> FindBone(const engine::SceneObject& creature, const std::string& name);

// One entry of a clip or bone list below, its field named once: SPECIES_FIELD(RexLP, Rex1) is
// SPECIES_FIELD(RexLP, Rex1), so no field can be listed under another's name.
#define SPECIES_FIELD(Species, field) \
  { &Species::field, #field }

template <class Species>
using ClipFields = std::vector<std::pair<engine::AudioClipPtr Species::*, const char*>>;
template <class Species>
using BoneFields = std::vector<std::pair<Creature::Bone Species::*, const char*>>;

namespace detail {
// The shared parts, before the species component.
struct Equipment {
  engine::Ref<engine::Rigidbody> body;
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<engine::AudioSource>> sources;
  engine::Ref<engine::SkinnedMeshRenderer> renderer;
};
Equipment Equip(engine::SceneObject& creature, const Skeleton& skeleton, engine::AnimatorControllerPtr controller,
                engine::Bounds bounds);
}  // namespace detail

// The parts every species shares, on the creature object, and the species component on top:
// autonomous, walking and attacking until its template says otherwise; its head the bone named
// "Head"; each listed clip field a clip of one second named after it, each listed bone field the
// bone of its name.
template <class Species>
Species& EquipSpecies(engine::SceneObject& creature, const Skeleton& skeleton, engine::AnimatorControllerPtr controller,
                      engine::Bounds bounds, const ClipFields<Species>& clips, const BoneFields<Species>& bones) {
  const detail::Equipment parts = detail::Equip(creature, skeleton, std::move(controller), bounds);
  auto& species = creature.AddComponent<Species>();
  species.CanWalk = species.CanAttack = true;
  species.body = parts.body;
  species.anm = parts.animator;
  species.source = parts.sources;
  species.rend = {parts.renderer};
  species.Head = FindBone(creature, "Head");
  for (const auto& [clip, name] : clips) species.*clip = std::make_shared<engine::AudioClip>(name, 1.0f);
  for (const auto& [bone, name] : bones) species.*bone = FindBone(creature, name);
  return species;
}

}  // namespace content::creature_kit
