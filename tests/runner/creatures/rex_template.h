#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/human_body_bones.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_controller.h"
#include "runner/creatures/rex_lp.h"

namespace creatures_test {

// The tyrannosaur's states the tests play, each with a clip of one second; Die and Step states
// play once, the others loop.
inline engine::AnimatorControllerPtr RexController() {
  std::vector<CreatureState> states;
  for (const char* name :
       {"Rex|Idle1A", "Rex|Walk", "Rex|Step1+", "Rex|StepAtk1", "Rex|ToSleep2", "Rex|Die1", "Rex|Die2", "Rex|Run"}) {
    const std::string own = std::string(name).substr(4);
    states.push_back({name, !own.starts_with("Die") && !own.starts_with("Step") && !own.starts_with("To")});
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

// A tyrannosaur under an anchor at `position`, autonomous unless told otherwise: its model
// "Rex" with a root 2 units up; spine, neck and head (with the jaw and its tip) forward; the tail
// backward; two legs down to the ground, each with a toe. The avatar lists every bone, so the
// animator re-poses them each frame. A body without gravity, three audio sources, one renderer,
// and a clip for every sound.
inline RexLP& AddRex(engine::Vector3 position, bool ai = true) {
  engine::SceneObject& anchor = engine::CreateObject("Rex Anchor");
  engine::SceneObject& object = engine::CreateObject("Tyrannosaurus", anchor.transform());
  object.SetTag(Creature::kTag);
  object.transform().SetPosition(position);
  std::vector<std::string> skeleton;
  engine::Transform& model = engine::CreateObject("Rex", object.transform()).transform();
  engine::Transform& root = Chain(model, {"Root"}, {0.0f, 2.0f, 0.0f}, skeleton);
  Chain(root, {"Spine0", "Spine1", "Spine2", "Neck0", "Neck1", "Neck2", "Head", "Jaw", "JawTip"}, {0.0f, 0.0f, 0.3f},
        skeleton);
  Chain(root, {"Tail2", "Tail3", "Tail4", "Tail5", "Tail6"}, {0.0f, 0.0f, -0.4f}, skeleton);
  Chain(root, {"Right_Hips"}, {0.5f, 0.0f, 0.0f}, skeleton);
  Chain(root, {"Left_Hips"}, {-0.5f, 0.0f, 0.0f}, skeleton);
  const auto find = [&object](const char* name) {
    for (const engine::Ref<engine::Transform>& bone : object.GetComponentsInChildren<engine::Transform>(true)) {
      if (bone->sceneObject().name() == name) return bone;
    }
    return engine::Ref<engine::Transform>();
  };
  Chain(*find("Right_Hips"), {"Right_Leg", "Right_Foot0", "Right_Toe"}, {0.0f, -1.0f, 0.0f}, skeleton);
  Chain(*find("Left_Hips"), {"Left_Leg", "Left_Foot0", "Left_Toe"}, {0.0f, -1.0f, 0.0f}, skeleton);

  auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
  renderer.localBounds = engine::Bounds(engine::Vector3(0.0f, 1.5f, 0.0f), engine::Vector3(2.0f, 3.0f, 6.0f));
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.SetUseGravity(false);
  auto& animator = object.AddComponent<engine::Animator>();
  auto avatar = std::make_shared<engine::Avatar>();
  avatar->skeleton = skeleton;
  animator.avatar = avatar;
  animator.SetController(RexController());
  std::vector<engine::Ref<engine::AudioSource>> sources;
  for (int i = 0; i < 3; ++i) {
    auto& audio = object.AddComponent<engine::AudioSource>();
    audio.playOnAwake = false;
    sources.push_back(audio);
  }
  auto& rex = object.AddComponent<RexLP>();
  rex.useAI = ai;
  rex.CanWalk = rex.CanAttack = true;
  rex.body = body;
  rex.anm = animator;
  rex.source = sources;
  rex.rend = {renderer};
  rex.Head = find("Head");
  rex.Spine0 = find("Spine0");
  rex.Spine1 = find("Spine1");
  rex.Spine2 = find("Spine2");
  rex.Neck0 = find("Neck0");
  rex.Neck1 = find("Neck1");
  rex.Neck2 = find("Neck2");
  rex.Tail2 = find("Tail2");
  rex.Tail3 = find("Tail3");
  rex.Tail4 = find("Tail4");
  rex.Tail5 = find("Tail5");
  rex.Tail6 = find("Tail6");
  rex.Right_Hips = find("Right_Hips");
  rex.Left_Hips = find("Left_Hips");
  rex.Right_Leg = find("Right_Leg");
  rex.Left_Leg = find("Left_Leg");
  rex.Right_Foot0 = find("Right_Foot0");
  rex.Left_Foot0 = find("Left_Foot0");
  const std::pair<engine::AudioClipPtr*, const char*> clips[] = {{&rex.Waterflush, "Waterflush"},
                                                                 {&rex.Hit_jaw, "Hit_jaw"},
                                                                 {&rex.Hit_head, "Hit_head"},
                                                                 {&rex.Hit_tail, "Hit_tail"},
                                                                 {&rex.Bigstep, "Bigstep"},
                                                                 {&rex.Largesplash, "Largesplash"},
                                                                 {&rex.Largestep, "Largestep"},
                                                                 {&rex.Idlecarn, "Idlecarn"},
                                                                 {&rex.Bite, "Bite"},
                                                                 {&rex.Swallow, "Swallow"},
                                                                 {&rex.Sniff1, "Sniff1"},
                                                                 {&rex.Rex1, "Rex1"},
                                                                 {&rex.Rex2, "Rex2"},
                                                                 {&rex.Rex3, "Rex3"},
                                                                 {&rex.Rex4, "Rex4"},
                                                                 {&rex.Rex5, "Rex5"}};
  for (const auto& [clip, name] : clips) *clip = std::make_shared<engine::AudioClip>(name, 1.0f);
  return rex;
}

}  // namespace creatures_test
