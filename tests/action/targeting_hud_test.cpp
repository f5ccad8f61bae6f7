#include "action/targeting_hud.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/member_table.h"
#include "engine/core/runtime.h"
#include "engine/fx/camera.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/player/player_markers.h"
#include "tests/support/engine_test.h"

namespace {

// Takes the player's fire requests.
class FireListener : public engine::Behaviour {
  ENGINE_COMPONENT(FireListener)

 public:
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("RequestFire", &FireListener::RequestFire);
  }
  void RequestFire(engine::Ref<engine::Transform> target) { requests.push_back(target); }
  std::vector<engine::Ref<engine::Transform>> requests;
};

class TargetingHudTest : public test_support::EngineTest {
 protected:
  TargetingHudTest() {
    engine::SceneObject& eye = engine::CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 5, -10});
    eye.AddComponent<engine::Camera>().SetFarClipPlane(1000.0f);
    engine::SceneObject& player = engine::CreateObject("Player");
    player.AddComponent<Player>();
    player.AddComponent<engine::BoxCollider>();
    listener = &engine::CreateObject("Gun", player.transform()).AddComponent<FireListener>();
    engine::SceneObject& canvas = engine::CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& reticle = engine::CreateObject("Reticle", canvas.transform());
    reticle.SetActive(false);
    reticle.AddComponent<engine::RectTransform>().sizeDelta = {80, 80};
    reticle.AddComponent<engine::Image>();
    reticle.AddComponent<engine::CanvasGroup>();
    reticle.AddComponent<CanvasGroupTransition>();
    reticle.AddComponent<engine::Outline>();
    reticle.AddComponent<engine::Outline>().SetEnabled(false);
    reticle.AddComponent<TargetingHUDReticle>();
    hud = &engine::CreateObject("HUD").AddComponent<TargetingHUD>();
    hud->targetReticlePrefab = reticle;
    hud->layerMask = -1;
  }

  TargetingHUDTracker& Track(engine::Vector3 at) {
    engine::SceneObject& object = engine::CreateObject("Drone");
    object.transform().SetPosition(at);
    auto& tracker = object.AddComponent<TargetingHUDTracker>();
    runtime.Step();
    return tracker;
  }

  bool TransitionOn(const TargetingHUDTracker& tracker) const {
    return tracker.reticleInstance->GetComponent<CanvasGroupTransition>()->enabled();
  }
  engine::Color Colour(const TargetingHUDTracker& tracker) const {
    return tracker.reticleInstance->GetComponent<engine::Image>()->color;
  }
  std::vector<bool> Outlines(const TargetingHUDTracker& tracker) const {
    std::vector<bool> enabled;
    for (const auto& outline : tracker.reticleInstance->GetComponents<engine::Outline>())
      enabled.push_back(outline->enabled());
    return enabled;
  }

  void TapOn(const TargetingHUDTracker& tracker) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(tracker.transform().position());
    engine::Input::Feed().SetPointer({screen.x + 10, screen.y - 10});
    engine::Input::Feed().PressButton(Player::fireAxis);
    runtime.Step();
    engine::Input::Feed().ReleaseButton(Player::fireAxis);
    runtime.Step();
  }

  FireListener* listener = nullptr;
  TargetingHUD* hud = nullptr;
};

TEST_F(TargetingHudTest, ATrackerGetsItsOwnNamedCopyOfTheReticleInColdColour) {
  auto& tracker = Track({0, 0, 250});
  ASSERT_TRUE(tracker.reticleInstance);
  EXPECT_EQ(tracker.reticleInstance->name(),
            "Reticle (" + std::to_string(tracker.reticleInstance->GetInstanceID()) + ")");
  EXPECT_EQ(tracker.reticleInstance->transform().parent(), hud->targetReticlePrefab->transform().parent());
  EXPECT_TRUE(tracker.reticleInstance->activeSelf());
  EXPECT_EQ(tracker.reticle()->tracker, engine::Ref<TargetingHUDTracker>(tracker));
  tracker.SetEnabled(false);
  const engine::Ref<engine::SceneObject> first = tracker.reticleInstance;
  tracker.SetEnabled(true);
  EXPECT_EQ(tracker.reticleInstance, first) << "one reticle per tracker";
  engine::Destroy(tracker.sceneObject());
  runtime.Step();
  EXPECT_FALSE(first) << "destroyed with its tracker";
}

TEST_F(TargetingHudTest, AReticleIsHotWithinTheFireDistanceAndColdBeyondIt) {
  auto& near = Track({0, 0, 150});
  auto& far = Track({3, 0, 250});
  runtime.Step();
  EXPECT_TRUE(TransitionOn(near));
  EXPECT_EQ(Colour(near), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(Outlines(near), (std::vector<bool>{false, true}));
  EXPECT_FALSE(TransitionOn(far));
  EXPECT_EQ(Colour(far), engine::Color(1, 1, 1, 0.25f));
  EXPECT_EQ(Outlines(far), (std::vector<bool>{true, false}));
}

TEST_F(TargetingHudTest, ABlockedLineStopsTheTransitionButKeepsTheHotColour) {
  auto& tracker = Track({0, 0, 150});
  runtime.Step();
  ASSERT_TRUE(TransitionOn(tracker));
  engine::SceneObject& wall = engine::CreateObject("Wall");
  wall.transform().SetPosition({0, 0, 75});
  wall.AddComponent<engine::BoxCollider>().SetSize({10, 10, 1});
  runtime.StepFrames(2);
  EXPECT_FALSE(TransitionOn(tracker));
  EXPECT_EQ(Colour(tracker), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(Outlines(tracker), (std::vector<bool>{false, true}));
}

TEST_F(TargetingHudTest, ATapOnTheReticleRequestsFireEvenWhenTheLineIsBlocked) {
  engine::SceneObject& wall = engine::CreateObject("Wall");
  wall.transform().SetPosition({0, 0, 75});
  wall.AddComponent<engine::BoxCollider>().SetSize({10, 10, 1});
  auto& tracker = Track({0, 0, 150});
  runtime.Step();
  ASSERT_FALSE(TransitionOn(tracker));
  TapOn(tracker);
  EXPECT_EQ(listener->requests, std::vector<engine::Ref<engine::Transform>>{tracker.transform()});
  engine::Input::Feed().SetPointer({5, 5});
  engine::Input::Feed().PressButton(Player::fireAxis);
  runtime.Step();
  EXPECT_EQ(listener->requests.size(), 1u) << "a press away from the reticle asks nothing";
}

TEST_F(TargetingHudTest, ARequestNobodyAnswersIsReportedByTheMessaging) {
  engine::Destroy(listener->sceneObject());
  runtime.Step();
  auto& tracker = Track({0, 0, 150});
  TapOn(tracker);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("RequestFire")));
}

TEST_F(TargetingHudTest, ATrackerWithoutAHudSaysSoAndStaysWithoutAReticle) {
  engine::Destroy(hud->sceneObject());
  runtime.Step();
  auto& tracker = Track({0, 0, 150});
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Could not locate TargetingHUD"));
  EXPECT_FALSE(tracker.reticleInstance);
}

}  // namespace
