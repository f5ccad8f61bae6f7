/*
 * Checks which object the event system manager reports under the pointer and how it fits itself to
 * a scene's cameras and event systems. Pointer positions are fed to the input, a frame is stepped
 * so that they are processed, and then the manager or its input module is asked. Making the
 * manager puts a physics raycaster on the camera, which lets colliders be found beside UI
 * elements, and an event system already in the scene is taken over instead of doubled. The last
 * test carries this across a change of scene.
 */
#include "scripting/core/event_system_manager.h"

#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/fx/camera.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/physics_raycaster.h"
#include "scripting/core/hooks/hook_camera.h"
#include "tests/scripting/scripting_test.h"
#include "tests/scripting/ui_scene.h"

namespace {

using Velmora::Core::EventSystemManager;
using Velmora::Core::Hooks::HookCamera;

class EventSystemManagerTest : public scripting_test::ScriptingTest {};

// The fixture's camera 10 units in front of a 2-unit box at the origin, which fills the middle of
// the screen, and a button over the screen's left quarter.
TEST_F(EventSystemManagerTest, APointerOverAButtonIsOverUIAndOneOverABoxIsNot) {
  camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
  engine::CreateObject("Box").AddComponent<engine::BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
  engine::SceneObject& canvas = scripting_test::ScreenCanvas(engine::CreateObject("Canvas"));
  engine::Button& button = scripting_test::ButtonAt(engine::CreateObject("Button"), canvas, {0, 0, 200, 600});
  EventSystemManager& manager = *EventSystemManager::Instance();

  EXPECT_TRUE(camera.GetComponent<engine::PhysicsRaycaster>());
  // The button's 200 units are a quarter of the screen's width, so the screen is 800 by 600 and
  // this is its centre, over the box and right of the button.
  engine::Input::Feed().SetPointer({400, 300});
  runtime.Step();
  EXPECT_FALSE(manager.IsPointerOverUI(-1));
  EXPECT_EQ(manager.GetPointerGameObject(-1)->name(), "Box");

  engine::Input::Feed().SetPointer({100, 300});
  runtime.Step();
  EXPECT_TRUE(manager.IsPointerOverUI(-1));
  EXPECT_EQ(manager.GetPointerGameObject(-1), engine::Ref<engine::SceneObject>(button.sceneObject()));
  EXPECT_EQ(manager.inputModule->GameObjectUnderPointer(), engine::Ref<engine::SceneObject>(button.sceneObject()));
  // No pointer with the id 7 has been fed, so it is over nothing, even while pointer -1 is over
  // the button.
  EXPECT_FALSE(manager.IsPointerOverUI(7));
  EXPECT_FALSE(manager.inputModule->GameObjectUnderPointer(7));
}

TEST_F(EventSystemManagerTest, ItTakesTheScenesEventSystemAndMarksAnyCameraWhenNoneIsTagged) {
  // Leaves no camera tagged as the main one, so the manager has to fall back on the untagged
  // camera made below.
  engine::Destroy(camera);
  engine::SceneObject& firstSelected = engine::CreateObject("First");
  engine::SceneObject& sceneEvents = engine::CreateObject("EventSystem");
  sceneEvents.AddComponent<engine::EventSystem>().firstSelectedGameObject = firstSelected;
  // Lets the destruction take effect before the new camera and the manager are made.
  runtime.Step();
  engine::SceneObject& untagged = engine::CreateObject("Untagged camera");
  untagged.AddComponent<engine::Camera>();

  EventSystemManager& manager = *EventSystemManager::Instance();
  runtime.Step();

  // A single event system means that the manager took the scene's own and added none.
  EXPECT_EQ(engine::FindObjectsOfType<engine::EventSystem>(true).size(), 1u);
  EXPECT_EQ(manager.inputModule->currentSelectedGameObject(), engine::Ref<engine::SceneObject>(firstSelected));
  EXPECT_EQ(&HookCamera::Instance()->sceneObject(), &untagged);
  EXPECT_TRUE(untagged.GetComponent<engine::PhysicsRaycaster>());
}

// At namespace scope because the scene builders are plain functions, which cannot reach a test's
// local variable; the test sets it to zero first.
int clicks = 0;

// A scene with framework content, which makes the manager, then a menu scene without any, with
// its own event system whose first selection is its button.
void BuildFrameworkScene(engine::Scene& scene) {
  engine::SceneObject& camera = scene.CreateObject("Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  EventSystemManager::Instance();
}
void BuildMenuScene(engine::Scene& scene) {
  engine::SceneObject& camera = scene.CreateObject("Menu camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  engine::SceneObject& canvas = scripting_test::ScreenCanvas(scene.CreateObject("Canvas"));
  engine::Button& play = scripting_test::ButtonAt(scene.CreateObject("Play"), canvas, {300, 250, 200, 100});
  play.onClick.Bind([] { ++clicks; });
  scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>().firstSelectedGameObject = play.sceneObject();
}

TEST_F(EventSystemManagerTest, AMenuLoadedAfterAFrameworkSceneGetsItsClicksAndItsFirstSelection) {
  clicks = 0;
  engine::SceneManager::AddToBuildList("Framework", BuildFrameworkScene);
  engine::SceneManager::AddToBuildList("Menu", BuildMenuScene);
  engine::SceneManager::LoadScene("Framework");
  runtime.Step();
  ASSERT_TRUE(EventSystemManager::Instance());

  engine::SceneManager::LoadScene("Menu");
  runtime.StepFrames(2);
  // Read before the click, since a click can change the selection itself.
  const engine::Ref<engine::SceneObject> selected =
      EventSystemManager::Instance()->inputModule->currentSelectedGameObject();
  // The button spans 300 to 500 across and 250 to 350 vertically, so the click lands in its
  // middle.
  engine::Input::Feed().Click({400, 300});
  runtime.StepFrames(2);

  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->name(), "Play");
  EXPECT_EQ(clicks, 1);
  // The menu scene brought its own event system while the manager was already there, yet one
  // remains.
  EXPECT_EQ(engine::FindObjectsOfType<engine::EventSystem>(true).size(), 1u);
  EXPECT_EQ(HookCamera::Instance()->sceneObject().name(), "Menu camera");
}

}  // namespace
