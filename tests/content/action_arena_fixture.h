#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "action/auto_target.h"
#include "action/quarn_actor.h"
#include "content/build_list.h"
#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "game/managers/player_manager.h"
#include "game/managers/ui_manager.h"
#include "game/player_info.h"
#include "tests/content/login_road_fixture.h"

namespace content_test {

// The game scene's arena, reached from the login screen. The wait for the scene follows the
// backend's replies on the wall clock; everything after the round has begun is stepped by frames.
class ActionArenaTest : public LoginRoadTest {
 protected:
  void GuestInTheArena() {
    const engine::Ref<UserManager> login = LoginScreen();
    ASSERT_TRUE(login);
    Press(login->loginPanel, "GuestButton");
    IntoTheArena();
  }

  // From the main menu the login reached.
  void IntoTheArena() {
    ASSERT_TRUE(Reaches(content::kMainMenuScene));
    engine::SceneManager::LoadScene(content::kGameScene);
    ASSERT_TRUE(Reaches(content::kGameScene));
    ASSERT_TRUE(StepUntil([] {
      return SolvaneGames::Managers::UIManager::currentGameState.get() == GameState::RUNNING &&
             KORVEX::Actors::QuarnActor::FindPlayerActor() && Player() && Player()->actor;
    })) << "the round never began";
  }

  // Steps at most `frames` frames until `done` holds.
  bool StepFramesUntil(int frames, const std::function<bool()>& done) {
    for (int frame = 0; frame < frames && !done(); ++frame) runtime.Step();
    return done();
  }

  static SolvaneGames::PlayerInfo& Profile() { return *Player()->playerInfo; }
  static engine::Ref<SolvaneGames::AutoTarget> Targeting() {
    return engine::FindObjectOfType<SolvaneGames::AutoTarget>();
  }

  // A fire button held for one frame.
  void PressFire(int button) {
    const std::string name = "Button" + std::to_string(button);
    engine::Input::Feed().PressButton(name);
    runtime.Step();
    engine::Input::Feed().ReleaseButton(name);
    runtime.Step();
  }
};

}  // namespace content_test
