/*
 * Puts HUD components into a scene, raises game events, hits or camera changes at them, and reads
 * the outcome from images, objects and displays. A hit travels as an event: the helper ties a
 * damage handler to an actor and raises the damage, and the spatter manager reacts only if that
 * actor is the player. Frames last 1/60 s, so fades can be measured in seconds.
 */
#include <gmock/gmock.h>

#include <memory>

#include "action/damage_info.h"
#include "action/hud/action_hud_screen.h"
#include "action/hud/blood_spatter_manager.h"
#include "action/quarn_damage_handler.h"
#include "engine/fx/camera.h"
#include "engine/fx/display.h"
#include "engine/math/random.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "foundation/ui/canvas_group_transition.h"
#include "game/hud/display_layout.h"
#include "tests/game/managers/game_manager_fixture.h"

namespace game_test {
namespace {

using SolvaneGames::Events::GameEvents;

class ActionHudTest : public GameSceneTest {
 protected:
  ActionHudTest() { runtime.SetFrameStep(1.0 / 60.0); }

  QuarnActor& Player() { return CreateActor(ActorType::PlayerCharacter, 0, 1); }

  // One hit addressed to the actor's damage handler.
  static void Hit(QuarnActor& actor) {
    // The damage names the handler as its target, not the actor, so listeners get to the actor
    // through handler.actor. Each call adds one more handler to the object.
    auto& handler = actor.sceneObject().AddComponent<KORVEX::Actors::QuarnDamageHandler>();
    handler.actor = actor;
    SolvaneGames::DamageInfo damage(10, {}, handler, SolvaneGames::DamageType::Crush, false);
    ActorEvents::damageDealt.Raise(damage);
  }
};

TEST_F(ActionHudTest, TheHudShowsTheReticleTheDeathNoticeAndFadesAtGameOver) {
  engine::SceneObject& died = engine::CreateObject("Died");
  died.SetActive(false);
  auto& hud = Create<ActionHUDScreen>("ActionHud", [&](ActionHUDScreen& screen) {
    screen.sceneObject().AddComponent<engine::CanvasGroup>();
    // The transition starts disabled, so finding it enabled at the end proves that gameOver
    // switched it on.
    screen.sceneObject().AddComponent<CanvasGroupTransition>().SetEnabled(false);
    screen.aimingReticle = engine::CreateObject("Reticle").AddComponent<engine::Image>();
    screen.diedText = died;
  });
  runtime.Step();
  GameEvents::Gameplay::showAimingReticle.Raise(false);
  EXPECT_FALSE(hud.aimingReticle->enabled());
  QuarnActor& enemy = CreateActor(ActorType::NPC);
  ActorEvents::actorKilled.Raise(enemy, {});
  EXPECT_FALSE(died.activeSelf()) << "only the player's death shows it";
  ActorEvents::actorKilled.Raise(Player(), {});
  EXPECT_TRUE(died.activeSelf());
  GameEvents::Gameplay::localPlayerRespawn.Raise(0);
  EXPECT_FALSE(died.activeSelf());
  GameEvents::Gameplay::gameOver.Raise();
  EXPECT_TRUE(hud.GetComponent<CanvasGroupTransition>()->enabled());
}

TEST_F(ActionHudTest, AHitOnThePlayerShowsOneSpatterThatFadesWithinOneAndAHalfSeconds) {
  auto& spatter = Create<BloodSpatterManager>("Spatter", [](BloodSpatterManager& manager) {
    for (const char* name : {"A", "B", "C"}) {
      auto& image = engine::CreateObject(name).AddComponent<engine::Image>();
      // Alpha 0 hides the image but keeps its red, so a hit only has to raise alpha for the
      // spatter to show in its own colour.
      image.color = {0.8f, 0.0f, 0.0f, 0.0f};
      manager.bloodspatter.push_back(image);
    }
  });
  // The NPC is hit first, while every alpha is still 0; a spatter shown for it by mistake would
  // stand out.
  Hit(CreateActor(ActorType::NPC));
  for (const auto& image : spatter.bloodspatter) EXPECT_EQ(image->color.a, 0.0f) << "not for others";

  QuarnActor& player = Player();
  Hit(player);
  int shown = 0;
  // The sum counts images whose whole colour matches, so alpha must be exactly 1 and the red
  // unchanged. No frame runs after the hit: the spatter has to appear within the event itself.
  for (const auto& image : spatter.bloodspatter) shown += image->color == engine::Color(0.8f, 0.0f, 0.0f, 1.0f);
  EXPECT_EQ(shown, 1);
  runtime.AdvanceSeconds(1.0);
  // After one second a trace of alpha may remain. At 1.5 s the colour must equal Clear exactly,
  // which means the red has gone as well.
  for (const auto& image : spatter.bloodspatter) EXPECT_LT(image->color.a, 0.05f);
  runtime.AdvanceSeconds(0.5);
  for (const auto& image : spatter.bloodspatter) EXPECT_EQ(image->color, engine::Color::Clear());

  std::set<std::string> picked;
  // If each of the three images is equally likely, 30 draws miss one of them about once in 64,000
  // runs.
  for (int hit = 0; hit < 30; ++hit) {
    spatter.ShowRandomSpatter();
    for (const auto& image : spatter.bloodspatter) {
      if (image->color.a == 1.0f) picked.insert(image->sceneObject().name());
      // Clearing each image before the next draw makes an alpha of 1 belong to the current draw
      // alone.
      image->color = engine::Color::Clear();
    }
  }
  EXPECT_EQ(picked.size(), 3u) << "each image can be shown";
  // With an empty image list there is nothing to pick, and the call must simply return.
  Create<BloodSpatterManager>("NoImages").ShowRandomSpatter();
}

TEST_F(ActionHudTest, TheCameraTargetsDisplayIsActivatedOnlyWhenConnected) {
  // Two connected displays have the indexes 0 and 1, so target 1 exists and target 3 lies past the
  // end. The second pass checks only that the component starts without failing.
  engine::Display::SetConnectedCount(2);
  for (const int target : {1, 3}) {
    SCOPED_TRACE(target);
    Create<CasinoGameDisplay>("Display", [&](CasinoGameDisplay& display) {
      display.sceneObject().AddComponent<engine::Camera>().targetDisplay = target;
    });
    runtime.Step();
  }
  EXPECT_TRUE(engine::Display::displays()[1].active());
}

TEST_F(ActionHudTest, DepthAndGridCellsFollowTheCamerasAspect) {
  auto& camera = engine::CreateObject("MainCamera").AddComponent<engine::Camera>();
  // Neither the mover nor the grid is handed a camera, so both have to find this one themselves.
  camera.sceneObject().SetTag("MainCamera");
  auto& mover = Create<AspectRatio43Mover>("Board");
  auto& grid = Create<GridItemScale>(
      "Tiles", [](GridItemScale& scale) { scale.sceneObject().AddComponent<engine::GridLayoutGroup>(); });
  // Rows hold aspect, depth and cell size. The smaller 215 cell applies at 1.6 but not at 1.5 or
  // 1.7, and the same two components go through all rows, so they must follow changes at run time.
  const std::tuple<float, float, float> cases[] = {
      {1.33f, -15.0f, 256.0f}, {1.5f, -13.85f, 256.0f},  {1.6f, -13.85f, 215.0f},
      {1.7f, -13.85f, 256.0f}, {1.78f, -13.85f, 256.0f}, {2.0f, -16.0f, 256.0f},
  };
  for (const auto& [aspect, depth, cell] : cases) {
    camera.SetAspect(aspect);
    runtime.Step();
    EXPECT_FLOAT_EQ(mover.transform().position().z, depth) << aspect;
    EXPECT_EQ(grid.GridLayout->cellSize, engine::Vector2(cell, cell)) << aspect;
  }
}

}  // namespace
}  // namespace game_test
