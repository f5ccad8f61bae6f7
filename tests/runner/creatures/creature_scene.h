#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/core/tags.h"
#include "engine/fx/camera.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_controller.h"
#include "runner/creatures/manager.h"
#include "tests/support/engine_test.h"

namespace creatures_test {

// The smallest species: it drives the base each fixed step the way every species does (statuses
// first, a sleeping body while culled, then ground holding or gravity) and hands each contact to
// the base's collision reaction.
class TestSpecies : public Creature {
  ENGINE_COMPONENT(TestSpecies)

 public:
  TestSpecies() = default;

  engine::AudioClipPtr pain = std::make_shared<engine::AudioClip>("Pain", 1.0f);
  engine::AudioClipPtr hitJaw = std::make_shared<engine::AudioClip>("HitJaw", 1.0f);
  engine::AudioClipPtr hitHead = std::make_shared<engine::AudioClip>("HitHead", 1.0f);
  engine::AudioClipPtr hitTail = std::make_shared<engine::AudioClip>("HitTail", 1.0f);
  // Off: the test calls the physics operations itself.
  bool holdsGround = false;
  // On: an autonomous living creature picks and steps its goals each fixed step.
  bool thinks = false;
  // The species' "Idle" values of its four idles, eating, drinking and sleeping.
  static constexpr int kIdle1 = 1, kIdle2 = 2, kIdle3 = 3, kIdle4 = 4, kEat = 5, kDrink = 6, kSleep = 7;

  void FixedUpdate() override {
    StatusUpdate();
    if (!IsActive || AnimSpeed == 0.0f) {
      if (body) body->Sleep();
      return;
    }
    OnReset = false;
    IsConstrained = false;
    if (thinks && useAI && Health > 0.0f) AICore(kIdle1, kIdle2, kIdle3, kIdle4, kEat, kDrink, kSleep);
    if (!holdsGround) return;
    if (IsOnGround || IsInWater || IsOnWater) {
      ApplyYPos();
    } else {
      ApplyGravity(2.0f);
    }
  }
  void OnCollisionStay(const engine::Collision& collision) override {
    ManageCollision(collision, Pitch_Max, Crouch_Max, source, pain, hitJaw, hitHead, hitTail);
  }
};

// The states the tests play, each looping.
inline engine::AnimatorControllerPtr CreatureController() {
  return CreatureAnimatorController({{"Rex|Idle1A"}, {"Rex|Walk"}, {"Rex|SitIdle"}});
}

class CreatureTest : public test_support::EngineTest {
 protected:
  CreatureTest() { Prepare(); }

  // A fresh runtime for the next case of a table.
  void Restart() {
    RestartRuntime();
    Prepare();
  }

  // The main camera at the origin looking along +z, with the manager; `configure` sets the
  // manager up before it wakes. The camera rig's root carries a body and an audio source.
  Manager& AddManager(const std::function<void(Manager&)>& configure = {}) {
    engine::SceneObject& rig = engine::CreateObject("Camera Rig");
    auto& body = rig.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    rig.AddComponent<engine::AudioSource>().playOnAwake = false;
    engine::SceneObject& camera = engine::CreateObject("Main Camera", rig.transform());
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    camera.SetActive(false);
    auto& manager = camera.AddComponent<Manager>();
    manager.UseManager = false;
    if (configure) configure(manager);
    camera.SetActive(true);
    return manager;
  }

  // A creature under an anchor: its species child "Rex" and, above that, a withers point 2
  // units up; a body without gravity, an animator, a voice and a body source, one renderer.
  TestSpecies& AddCreature(const std::string& name, engine::Vector3 position, float scale = 1.0f) {
    engine::SceneObject& anchor = engine::CreateObject(name + " Anchor");
    engine::SceneObject& object = engine::CreateObject(name, anchor.transform());
    object.SetTag(Creature::kTag);
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(engine::Vector3(scale));
    engine::SceneObject& model = engine::CreateObject("Rex", object.transform());
    engine::CreateObject("Withers", model.transform()).transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.localBounds = engine::Bounds(engine::Vector3(0.0f), engine::Vector3(2.0f, 4.0f, 6.0f));
    renderer.SetSharedMaterials(
        {std::make_shared<engine::Material>("Body"), std::make_shared<engine::Material>("Eyes")});
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(CreatureController());
    auto& voice = object.AddComponent<engine::AudioSource>();
    auto& effects = object.AddComponent<engine::AudioSource>();
    voice.playOnAwake = effects.playOnAwake = false;
    auto& creature = object.AddComponent<TestSpecies>();
    creature.body = body;
    creature.anm = animator;
    creature.source = {voice, effects};
    creature.rend = {renderer};
    creature.skin = {"SkinA", "SkinB", "SkinC"};
    creature.eyes = {"Eyes0", "Eyes1"};
    return creature;
  }

 private:
  // One fixed step per frame.
  void Prepare() {
    engine::Tags::Add(std::string(Creature::kTag));
    runtime.SetFrameStep(0.02);
  }
};

}  // namespace creatures_test
