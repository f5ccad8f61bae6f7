// Tags are the built-in ones: "MainCamera" stands for a second listed tag.
// The scene utility components: facing, fixed rotation, leaving the parent, random scatter, tag
// triggers, game-over and standalone switches and the view distance.
#include <string>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/fx/camera.h"
#include "engine/fx/render_settings.h"
#include "engine/physics/box_collider.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "game/scene_utils/camera_components.h"
#include "game/scene_utils/scene_switches.h"
#include "game/scene_utils/transform_components.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

using engine::Vector3;

class SceneUtilsTest : public test_support::EngineTest {};

TEST_F(SceneUtilsTest, ATriggerReactsToItsTagsExactlyAsListed) {
  // The list is cut at each comma and nothing is trimmed or dropped: the space in " MainCamera"
  // keeps it from matching, and "MainCamera,," yields two empty entries after the first.
  const struct {
    const char* tagList;
    std::vector<std::string> tags;
    bool player;
    bool camera;
  } cases[] = {
      {"Player,MainCamera", {"Player", "MainCamera"}, true, true},
      {"Player, MainCamera", {"Player", " MainCamera"}, true, false},
      {"MainCamera,,", {"MainCamera", "", ""}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tagList);
    engine::SceneObject& volume = engine::CreateObject("Volume");
    // The volume is off while the list is set, because the tags are split as the trigger wakes.
    volume.SetActive(false);
    auto& collider = volume.AddComponent<engine::BoxCollider>();
    auto& trigger = volume.AddComponent<TriggerEvent>();
    trigger.tagList = c.tagList;
    std::vector<std::string> heard;
    trigger.onTriggerEnter.Bind([&] { heard.push_back("enter"); });
    trigger.onTriggerStay.Bind([&] { heard.push_back("stay"); });
    trigger.onTriggerExit.Bind([&] { heard.push_back("exit"); });
    volume.SetActive(true);
    // The test never marks the collider as a trigger; the component does so itself.
    EXPECT_TRUE(collider.isTrigger());
    EXPECT_EQ(trigger.recognizedTags(), c.tags);

    for (const char* tag : {"Player", "MainCamera"}) {
      engine::SceneObject& other = engine::CreateObject(tag);
      other.SetTag(tag);
      auto& body = other.AddComponent<engine::BoxCollider>();
      heard.clear();
      // The handlers are called directly and no frame runs in this test, so physics adds no calls
      // of its own and only the tag filter decides what is heard.
      trigger.OnTriggerEnter(body);
      trigger.OnTriggerStay(body);
      trigger.OnTriggerExit(body);
      const bool recognized = std::string(tag) == "Player" ? c.player : c.camera;
      const std::vector<std::string> expected =
          recognized ? std::vector<std::string>{"enter", "stay", "exit"} : std::vector<std::string>{};
      EXPECT_EQ(heard, expected) << tag;
    }
    heard.clear();
    // A direct call has no collider and passes by the tags: it raises the enter event in each
    // case, and neither stay nor exit.
    trigger.EventTrigger();
    EXPECT_EQ(heard, std::vector<std::string>{"enter"});
  }
}

TEST_F(SceneUtilsTest, TheScatterDropsTheHeightAndTurnsOnEveryAxisOnEnableAndOnStart) {
  engine::Random::Seed(7);
  engine::SceneObject& object = engine::CreateObject("Rock");
  object.transform().SetPosition({3.0f, 5.0f, -2.0f});
  object.SetActive(false);
  auto& scatter = object.AddComponent<TransformOffsetOnStart>();
  // The upper end of a range is left out, so a range of {10, 11} can only give 10. That makes the
  // angles certain although they are drawn at random.
  scatter.xRotationRange = {10, 11};
  scatter.yRotationRange = {20, 21};
  scatter.zRotationRange = {30, 31};
  object.SetActive(true);
  // The height of 5 is dropped as soon as the object is enabled. With no offsets set yet, x and z
  // stay where they were.
  EXPECT_EQ(object.transform().position(), Vector3(3.0f, 0.0f, -2.0f));
  runtime.Step();
  // Enabled and started: turned twice.
  const Vector3 angles = object.transform().localEulerAngles();
  EXPECT_NEAR(angles.x, 20.0f, 1e-3f);
  EXPECT_NEAR(angles.y, 40.0f, 1e-3f);
  EXPECT_NEAR(angles.z, 60.0f, 1e-3f);

  // Equal ends leave no choice, so x moves by exactly 1. Only y is left to chance.
  scatter.offsetVectorX = {1.0f, 1.0f};
  scatter.offsetVectorY = {2.0f, 4.0f};
  object.SetActive(false);
  // Enabling again scatters once more, but the start doesn't come a second time, so x goes from 3
  // to 4 and not to 5.
  object.SetActive(true);
  const Vector3 moved = object.transform().position();
  EXPECT_EQ(moved.x, 4.0f);
  // The old height is dropped before the offset is added, so y lies within the range itself.
  EXPECT_GE(moved.y, 2.0f);
  EXPECT_LE(moved.y, 4.0f);
  EXPECT_EQ(moved.z, -2.0f);
}

TEST_F(SceneUtilsTest, MovingToTheRootTwiceIsMovingOnceAndResetPutsItBack) {
  engine::SceneObject& parent = engine::CreateObject("Parent");
  parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
  engine::SceneObject& child = engine::CreateObject("Child", parent.transform());
  child.SetActive(false);
  // Below a parent at x = 10 this is (11, 2, 3) in the world, the position the child has to keep
  // when it leaves the parent.
  child.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
  auto& mover = child.AddComponent<MoveToRoot>();
  mover.moveOnAwake = true;
  int resets = 0;
  mover.onReset.Bind([&] { ++resets; });
  child.SetActive(true);
  // The child has left its parent by waking, and the frame gives the component its start too. A
  // repeated move must not replace the remembered parent with none, or Reset would have nowhere to
  // put the child back.
  runtime.Step();
  EXPECT_FALSE(child.transform().parent());
  EXPECT_EQ(child.transform().position(), Vector3(11.0f, 2.0f, 3.0f));

  mover.Reset();
  EXPECT_EQ(child.transform().parent().get(), &parent.transform());
  // The local position is the one from before the move, so the child is back in its place below
  // the parent and not merely in the hierarchy.
  EXPECT_EQ(child.transform().localPosition(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(resets, 1);
}

TEST_F(SceneUtilsTest, RotationsFaceTheCameraOrStayLocked) {
  engine::SceneObject& sign = engine::CreateObject("Sign");
  auto& facing = sign.AddComponent<AutofaceCamera>();
  engine::SceneObject& locked = engine::CreateObject("Locked");
  // The rotation is set on the component and not on the transform; the frame below is what applies
  // it.
  locked.AddComponent<LockRotation>().lockRotation = {0.0f, 45.0f, 0.0f};
  runtime.Step();
  EXPECT_FALSE(facing.cameraTransform()) << "no main camera: nothing to face";
  EXPECT_NEAR(locked.transform().localEulerAngles().y, 45.0f, 1e-3f);

  engine::SceneObject& camera = engine::CreateObject("MainCamera");
  // The facing component looks for the main camera, which is found by this tag.
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  camera.transform().SetPosition({0.0f, 0.0f, 10.0f});
  engine::SceneObject& board = engine::CreateObject("Board");
  // The board stands at the origin and the camera at z = 10, so facing it gives a forward z of 1.
  // The offset of 180 degrees about y is applied after that and turns it to -1.
  board.AddComponent<AutofaceCamera>().rotationOffset = {0.0f, 180.0f, 0.0f};
  runtime.Step();
  EXPECT_NEAR(board.transform().forward().z, -1.0f, 1e-3f) << "faces the camera, then turned half round";
}

TEST_F(SceneUtilsTest, GameOverSwitchesItsObjectOffEachTimeAndStandaloneObjectsGo) {
  engine::SceneObject& banner = engine::CreateObject("Banner");
  banner.AddComponent<DisableOnGameOver>();
  // The second round shows that the component still hears the event after its object was switched
  // off and on again.
  for (int round = 0; round < 2; ++round) {
    banner.SetActive(true);
    SolvaneGames::Events::GameEvents::Gameplay::gameOver.Raise();
    EXPECT_FALSE(banner.activeSelf());
  }

  engine::SceneObject& hidden = engine::CreateObject("Hidden");
  hidden.AddComponent<StandaloneOnly>();
  EXPECT_FALSE(hidden.activeSelf());
  engine::SceneObject& removed = engine::CreateObject("Removed");
  // The default only switches the object off, and does so as the component is added. The flag has
  // to be set before the object wakes, so this one is built inactive.
  removed.SetActive(false);
  removed.AddComponent<StandaloneOnly>().destroyInsteadOfDeactivate = true;
  // The reference turns false once the object is destroyed, which can be checked after the frame,
  // when `removed` itself may no longer be used.
  const engine::Ref<engine::SceneObject> gone(removed);
  removed.SetActive(true);
  runtime.Step();
  EXPECT_FALSE(gone);
}

TEST_F(SceneUtilsTest, TheViewDistanceIsAPercentageOfTheCamerasOwnRange) {
  engine::SceneObject& camera = engine::CreateObject("Camera");
  camera.SetActive(false);
  camera.AddComponent<engine::Camera>().SetFarClipPlane(1000.0f);
  auto& view = camera.AddComponent<CameraViewDistance>();
  view.fogBuffer = 100.0f;
  camera.SetActive(true);
  runtime.Step();
  EXPECT_EQ(camera.GetComponent<engine::Camera>()->farClipPlane(), 1000.0f) << "no player manager: left alone";

  engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
  managers.SetActive(false);
  auto& playerManager = managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
  auto& profile = managers.AddComponent<SolvaneGames::PlayerInfo>();
  // The view distance is read from the profile through the manager, so the two are linked before
  // they wake.
  playerManager.playerInfo = profile;
  managers.SetActive(true);
  profile.viewDistance = 50.0f;
  // A new camera, so that its component starts up with the player manager already present.
  engine::SceneObject& second = engine::CreateObject("SecondCamera");
  second.SetActive(false);
  // Set before the component is added, because this is the range that the percentage is taken of.
  second.AddComponent<engine::Camera>().SetFarClipPlane(1000.0f);
  second.AddComponent<CameraViewDistance>().fogBuffer = 100.0f;
  second.SetActive(true);
  runtime.StepFrames(2);
  // 50 percent of 1000 is 500, and it still is after two frames: the share is taken of the
  // camera's first range and not of the shortened one, which would give 250. The fog ends
  // `fogBuffer` before the far plane, at 500 - 100 = 400.
  EXPECT_EQ(second.GetComponent<engine::Camera>()->farClipPlane(), 500.0f);
  EXPECT_EQ(engine::RenderSettings::fogEndDistance.get(), 400.0f);
}

}  // namespace
}  // namespace game_test
