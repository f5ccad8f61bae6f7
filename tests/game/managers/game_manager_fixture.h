/*
 * Gives the manager tests short names for the game's types and two builders for scene objects.
 * CreateActor goes through Create, so both return a reference to a component on an active object.
 * The object holds the component, so the reference must not be used once that object is destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "action/actor_character_data.h"
#include "action/quarn_actor.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "game/managers/game_manager.h"
#include "game/managers/player_manager.h"
#include "game/managers/ui_manager.h"
#include "tests/support/engine_test.h"

namespace game_test {

// A game scene built in code: components are configured while their object is inactive, so
// settings read at creation are in place when the object comes up.
class GameSceneTest : public test_support::EngineTest {
 protected:
  using GameManager = SolvaneGames::Managers::GameManager;
  using PlayerManager = SolvaneGames::Managers::PlayerManager;
  using UIManager = SolvaneGames::Managers::UIManager;
  using QuarnActor = KORVEX::Actors::QuarnActor;
  using ActorType = QuarnActor::ActorType;

  // The trailing args go to AddComponent, before configure runs. A test that needs only args
  // passes {} for configure, as the free-cursor rounds do.
  template <class T, class... Args>
  T& Create(std::string name, const std::function<void(T&)>& configure = {}, Args&&... args) {
    engine::SceneObject& object = engine::CreateObject(std::move(name));
    object.SetActive(false);
    T& component = object.AddComponent<T>(std::forward<Args>(args)...);
    // Calling an empty std::function would throw, so the default {} is skipped.
    if (configure) configure(component);
    object.SetActive(true);
    return component;
  }

  QuarnActor& CreateActor(ActorType type, std::int32_t premiumCurrency = 0, std::int32_t extraLives = 0) {
    return Create<QuarnActor>("Actor", [&](QuarnActor& actor) {
      actor.actorType = type;
      // A new data object per actor keeps changes to one actor's score or currency away from the
      // others.
      actor.character = std::make_shared<KORVEX::Actors::ActorCharacterData>();
      actor.character->premiumCurrency = premiumCurrency;
      actor.character->extraLives = extraLives;
    });
  }
};

}  // namespace game_test
