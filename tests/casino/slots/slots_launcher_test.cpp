/*
 * Tests the objects that bring the slots into a scene: the wrapper that makes the launcher host,
 * game manager and action canvas, the launcher itself, the slots camera and the display switch.
 * Components are mostly added to an inactive object, given their fields and then activated,
 * because some act on activation and others on the first frame. The wrapper and the launcher are
 * reachable through static instances, so tests that run through a table of such cases restart the
 * runtime before each row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "casino/slots/multi_display.h"
#include "casino/slots/slots_camera.h"
#include "casino/slots/spindrel.h"
#include "casino/slots/spindrel_wrapper.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/fx/camera.h"
#include "engine/fx/display.h"
#include "engine/ui/canvas.h"
#include "foundation/events/game_events.h"
#include "game/managers/game_manager.h"
#include "tests/casino/slots/named_objects.h"
#include "tests/support/engine_test.h"

namespace {

using slot_testing::CountNamed;
using SolvaneGames::Events::GameEvents;
using SolvaneGames::Managers::GameManager;

class SlotsLauncherTest : public test_support::EngineTest {
 protected:
  // Set up while inactive, as a scene places it.
  _SpindrelWrapper& AddWrapper(const std::string& name = "Wrapper") {
    engine::SceneObject& object = engine::CreateObject(name);
    object.SetActive(false);
    auto& wrapper = object.AddComponent<_SpindrelWrapper>();
    // The template's root is inactive, so a manager made from it becomes active only if the
    // wrapper sees to it; the first test checks that.
    wrapper.gameManagerPrefab = engine::CreateTemplate("GameManager", [](engine::SceneObject& root) {
      root.SetActive(false);
      root.AddComponent<GameManager>();
    });
    wrapper.actionCanvasPrefab =
        engine::CreateTemplate("ActionCanvas", [](engine::SceneObject& root) { root.AddComponent<engine::Canvas>(); });
    // Activation comes after both templates are set. Callers can still change other fields on the
    // returned wrapper, as long as they do so before the first step.
    object.SetActive(true);
    return wrapper;
  }
};

TEST_F(SlotsLauncherTest, MakesAGameManagerFromTheTemplateOnlyWhenTheSceneSetsNone) {
  for (const bool placed : {true, false}) {
    SCOPED_TRACE(placed ? "placed" : "none placed");
    RestartRuntime();
    engine::Ref<GameManager> scenes;
    // The scene's manager has a name of its own, so counting "_GameManager" finds just the one the
    // wrapper makes.
    if (placed) scenes = engine::CreateObject("SceneGameManager").AddComponent<GameManager>();
    _SpindrelWrapper& wrapper = AddWrapper();
    // In the second pass this is an empty reference, which is what makes the wrapper build its own
    // manager.
    wrapper.gameManager = scenes;
    runtime.StepFrames(3);

    EXPECT_EQ(CountNamed("_GameManager"), placed ? 0 : 1);
    ASSERT_TRUE(wrapper.gameManager);
    if (placed) {
      EXPECT_EQ(wrapper.gameManager, scenes);
    } else {
      EXPECT_EQ(wrapper.gameManager->sceneObject().name(), "_GameManager");
      EXPECT_TRUE(wrapper.gameManager->sceneObject().activeInHierarchy());
    }
  }
}

TEST_F(SlotsLauncherTest, StartMakesTheHostWithTheLauncherAndOneActionCanvasEachNewGameAnother) {
  _SpindrelWrapper& wrapper = AddWrapper();
  EXPECT_EQ(CountNamed("_Spindrel"), 0) << "nothing is made before the first frame";
  runtime.Step();

  ASSERT_TRUE(wrapper.ZDSlots);
  EXPECT_EQ(wrapper.ZDSlots->name(), "_Spindrel");
  EXPECT_EQ(ZoltraneDynamics::_Spindrel::instance.get(), wrapper.ZDSlots->GetComponent<ZoltraneDynamics::_Spindrel>());
  EXPECT_EQ(ZoltraneDynamics::_Spindrel::wrapper.get(), engine::Ref<_SpindrelWrapper>(wrapper));
  // The suffix marks instances, so the template named ActionCanvas is not counted.
  EXPECT_EQ(CountNamed("ActionCanvas (Clone)"), 1);
  // No step follows the event before the count, so the new canvas has to be made inside Raise.
  GameEvents::Gameplay::startNewGame.Raise();
  EXPECT_EQ(CountNamed("ActionCanvas (Clone)"), 2);

  // The canvases outlive the wrapper, so the count stays at 2. A third one would mean the listener
  // was still attached.
  engine::Destroy(wrapper.sceneObject());
  runtime.Step();
  GameEvents::Gameplay::startNewGame.Raise();
  EXPECT_EQ(CountNamed("ActionCanvas (Clone)"), 2) << "the listener ends with the wrapper";
}

TEST_F(SlotsLauncherTest, ASecondWrapperDestroysItsOwnObjectAndMakesNothing) {
  _SpindrelWrapper& first = AddWrapper("First");
  // Held as a Ref, not as a C++ reference, because the object is gone after the step and the Ref
  // can then be tested for it.
  const engine::Ref<engine::SceneObject> second = AddWrapper("Second").sceneObject();
  runtime.Step();

  EXPECT_FALSE(second);
  EXPECT_EQ(_SpindrelWrapper::instance.get(), engine::Ref<_SpindrelWrapper>(first));
  EXPECT_EQ(CountNamed("_Spindrel"), 1);
  EXPECT_EQ(CountNamed("_GameManager"), 1);
  EXPECT_EQ(CountNamed("ActionCanvas (Clone)"), 1);
  // Exactly one more canvas shows that the second wrapper left no listener behind; with two
  // listeners the count would be 3.
  GameEvents::Gameplay::startNewGame.Raise();
  EXPECT_EQ(CountNamed("ActionCanvas (Clone)"), 2);
}

TEST_F(SlotsLauncherTest, TheLauncherRemovesTheGameManagersCasinoGameAndASecondLauncherItsOwnObject) {
  auto& manager = engine::CreateObject("SceneGameManager").AddComponent<GameManager>();
  const engine::Ref<engine::SceneObject> casino = engine::CreateObject("Casino");
  manager.casinoGame = casino;
  _SpindrelWrapper& wrapper = AddWrapper();
  wrapper.gameManager = manager;
  // Start would otherwise launch in the first step, and the casino object could not be seen alive
  // before the launcher runs.
  wrapper.initializeOnStart = false;
  runtime.Step();
  EXPECT_TRUE(casino) << "nothing asks for it before the launcher runs";

  wrapper.Initialize();
  // The first launcher already holds the static instance, so this one must give way and take its
  // object with it, while the wrapper's host stays.
  const engine::Ref<engine::SceneObject> later = engine::CreateObject("Later");
  later->AddComponent<ZoltraneDynamics::_Spindrel>();
  runtime.StepFrames(2);

  EXPECT_FALSE(casino);
  EXPECT_FALSE(later);
  EXPECT_TRUE(wrapper.ZDSlots);
}

TEST_F(SlotsLauncherTest, ACameraNearItsTargetSnapsOntoItAndAFartherOneStays) {
  const engine::Vector3 target{1.0f, 2.0f, 3.0f};
  struct Case {
    float offset;
    engine::Vector3 after;
  };
  // An offset of 0.05 must end exactly on the target and one of 0.5 must stay at x = 1.5. The
  // limit lies somewhere between and is not fixed by this test.
  for (const Case& row : {Case{0.05f, target}, Case{0.5f, target + engine::Vector3(0.5f, 0.0f, 0.0f)}}) {
    SCOPED_TRACE(row.offset);
    engine::SceneObject& object = engine::CreateObject("SlotsCamera");
    object.SetActive(false);
    // Position and target are both set while the object is inactive, so the camera meets them
    // complete.
    object.transform().SetLocalPosition(target + engine::Vector3(row.offset, 0.0f, 0.0f));
    object.AddComponent<engine::Camera>();
    object.AddComponent<SlotsCamera>().targetPosition = target;
    object.SetActive(true);
    runtime.Step();
    EXPECT_EQ(object.transform().localPosition(), row.after);
  }
}

TEST_F(SlotsLauncherTest, TheCameraRendersIntoItsTextureAndShowsItsBackgroundOnlyForAWrapperOnTheSecondDisplay) {
  struct Case {
    const char* label;
    bool wrapper;
    bool useMultiDisplay;
    bool shown;
  };
  // The background shows in just one of the three cases: a wrapper must exist and must ask for the
  // second display. The flag without a wrapper cannot be set, so its value in the first row has no
  // effect.
  for (const Case& row : {Case{"no wrapper", false, true, false}, Case{"one display", true, false, false},
                          Case{"second display", true, true, true}}) {
    SCOPED_TRACE(row.label);
    RestartRuntime();
    // The flag is changed after the wrapper's activation but before the camera's, which is when
    // the camera looks for it.
    if (row.wrapper) AddWrapper().useMultiDisplay = row.useMultiDisplay;
    const engine::Ref<engine::SceneObject> background = engine::CreateObject("Background");
    engine::SceneObject& object = engine::CreateObject("SlotsCamera");
    object.SetActive(false);
    auto& camera = object.AddComponent<engine::Camera>();
    auto& slots = object.AddComponent<SlotsCamera>();
    slots.renderTexture = std::make_shared<engine::RenderTexture>(64, 64, 24);
    slots.slotsBackground = background;
    // The checks follow without a step, so the camera must find its Camera component, set the
    // texture and switch the background during activation.
    object.SetActive(true);

    EXPECT_EQ(slots.slotsCamera, engine::Ref<engine::Camera>(camera));
    EXPECT_EQ(camera.targetTexture, slots.renderTexture);
    EXPECT_EQ(background->activeSelf(), row.shown);
  }
}

TEST_F(SlotsLauncherTest, StartActivatesTheSecondDisplayWhereThereIsOneAndAlwaysTheFirst) {
  struct Case {
    int connected;
    bool useMultiDisplay;
    std::vector<bool> active;
  };
  // One entry of active for each connected display. With one display the request for a second has
  // no effect, and with three the third stays off.
  const std::vector<Case> cases{
      {1, true, {true}}, {2, true, {true, true}}, {3, true, {true, true, false}}, {2, false, {true, false}}};
  // The wrapper and MultiDisplay must behave alike, so both go through the same cases.
  for (const bool wrapper : {true, false}) {
    for (const Case& row : cases) {
      SCOPED_TRACE(testing::Message() << (wrapper ? "wrapper " : "multi display ") << row.connected << " displays "
                                      << row.useMultiDisplay);
      RestartRuntime();
      // The count comes after the restart, so the fresh runtime starts from it, and before the
      // component that reads it exists.
      engine::Display::SetConnectedCount(row.connected);
      if (wrapper) {
        AddWrapper().useMultiDisplay = row.useMultiDisplay;
      } else {
        engine::SceneObject& object = engine::CreateObject("Displays");
        object.SetActive(false);
        object.AddComponent<MultiDisplay>().useMultipleDisplays = row.useMultiDisplay;
        object.SetActive(true);
      }
      // Displays are switched on in Start, which needs this first frame.
      runtime.Step();
      std::vector<bool> active;
      for (const engine::Display& display : engine::Display::displays()) active.push_back(display.active());
      EXPECT_EQ(active, row.active);
    }
  }
}

}  // namespace
