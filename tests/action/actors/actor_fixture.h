#pragma once

#include <memory>
#include <string>

#include "action/actor_character_data.h"
#include "action/actors/quarn_animator.h"
#include "action/quarn_actor.h"
#include "action/quarn_damage_handler.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "tests/support/engine_test.h"

namespace action_testing {

// Actors built in code: each object is filled while inactive, so the hub finds its siblings and
// settings when it is created. `Base` is the engine fixture (EngineTest, or PeersEngineTest for
// tests that talk to the peers).
template <class Base>
class ActorTestOn : public Base {
 protected:
  using QuarnActor = KORVEX::Actors::QuarnActor;
  using ActorCharacterData = KORVEX::Actors::ActorCharacterData;

  static std::shared_ptr<ActorCharacterData> Definition(const std::string& name, float maxHealth = 100.0f) {
    auto definition = std::make_shared<ActorCharacterData>();
    definition->name = name;
    definition->maxHealth = maxHealth;
    definition->health = maxHealth;
    return definition;
  }

  // A skeletal animator in a moving state, with the parameters the hub and the tests use.
  static void AddSkeleton(engine::SceneObject& object) {
    using Type = engine::AnimatorControllerParameterType;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"Taunted", Type::Bool}, {"Respawn", Type::Trigger}, {"Speed", Type::Float}};
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.tag = "Locomotion";
    controller->layers.push_back(engine::AnimatorControllerLayer{"Base Layer", 1.0f, {idle}, "", {}});
    object.AddComponent<engine::Animator>().SetController(controller);
    auto& animator = object.AddComponent<KORVEX::Actors::QuarnAnimator>();
    KORVEX::Actors::AnimatorParameter taunted;
    taunted.parameterType = KORVEX::Actors::AnimatorParameter::ParameterTypes::Bool;
    taunted.parameterName = "Taunted";
    taunted.stringValue = "True";
    animator.tauntTriggers = {taunted};
  }

  // `build` fills the inactive object before the hub is created.
  QuarnActor& CreateActor(const std::string& name, QuarnActor::ActorType type,
                          std::shared_ptr<ActorCharacterData> definition,
                          const std::function<void(engine::SceneObject&, QuarnActor&)>& build = {}) {
    engine::SceneObject& object = engine::CreateObject(name);
    object.SetActive(false);
    auto& handler = object.AddComponent<KORVEX::Actors::QuarnDamageHandler>();
    auto& actor = object.AddComponent<QuarnActor>();
    handler.actor = actor;
    actor.actorType = type;
    actor.characterDefinition = std::move(definition);
    if (build) build(object, actor);
    object.SetActive(true);
    return actor;
  }
};

using ActorTest = ActorTestOn<test_support::EngineTest>;

}  // namespace action_testing
