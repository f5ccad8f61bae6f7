// The game scene's slots bridge and camera, and the example machines of the slot kit's launcher.
#include <gtest/gtest.h>

#include <string_view>

#include "casino/slots/slot.h"
#include "casino/slots/slot_simple_gui.h"
#include "casino/slots/slots_camera.h"
#include "casino/slots/spindrel.h"
#include "casino/slots/spindrel_wrapper.h"
#include "content/build_list.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/preferences.h"
#include "foundation/events/game_events.h"
#include "game/managers/game_manager.h"
#include "tests/casino/slots/named_objects.h"
#include "tests/support/engine_test.h"

namespace {

using slot_testing::CountNamed;
using SolvaneGames::Managers::GameManager;

class SlotsLauncherContentTest : public test_support::EngineTest {
 protected:
  // The build list goes in before the test body runs, so that the game scene is there to be
  // loaded.
  void SetUp() override { content::RegisterBuildList(); }
  // Preferences are shared by the whole process, so each test closes them rather than leave them
  // open for the next.
  void TearDown() override { engine::Preferences::Close(); }
};

TEST_F(SlotsLauncherContentTest, TheGameSceneKeepsItsGameManagerAndGetsTheHostACanvasPerGameAndTheSlotsCamera) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(content::kGameScene));
  // These frames let the wrapper and the scene's round start; the checks below count what both
  // have made.
  runtime.StepFrames(3);

  const auto managers = engine::FindObjectsOfType<GameManager>(true);
  // This has to be an ASSERT, because front() below needs an element to return.
  ASSERT_EQ(managers.size(), 1u) << "the scene's own manager is kept, none is made";
  const engine::Ref<_SpindrelWrapper>& wrapper = _SpindrelWrapper::instance.get();
  ASSERT_TRUE(wrapper);
  EXPECT_EQ(wrapper->gameManager, managers.front());
  // The wrapper does hold a prefab to make a manager from, so the count of one above shows that it
  // was left unused.
  EXPECT_TRUE(wrapper->gameManagerPrefab);
  EXPECT_EQ(CountNamed("_Spindrel"), 1);
  EXPECT_TRUE(ZoltraneDynamics::_Spindrel::instance.get());
  // One canvas when the wrapper starts and one for the round the scene starts.
  EXPECT_EQ(CountNamed("ActionCanvas (Clone)"), 2);

  const engine::Ref<engine::SceneObject> camera = engine::Find("SlotsCamera");
  ASSERT_TRUE(camera);
  const engine::Ref<SlotsCamera> slots = camera->GetComponent<SlotsCamera>();
  ASSERT_TRUE(slots);
  ASSERT_TRUE(slots->renderTexture);
  // The camera has to draw into the very texture the component holds, so the two references are
  // compared with each other.
  EXPECT_EQ(slots->slotsCamera->targetTexture, slots->renderTexture);
  EXPECT_TRUE(slots->slotsBackground->activeSelf());
  EXPECT_EQ(camera->transform().localPosition(), slots->targetPosition);
}

TEST_F(SlotsLauncherContentTest, TheExampleMachinesAreResourcesWithAThreeRowWindowAndTheirPanel) {
  struct Case {
    const char* name;
    int reels;
  };
  // The reel count is listed because the name does not always give it: TinyRetro has three reels,
  // and 3DSlot has five.
  for (const Case& row : {Case{"3ReelSlot2D", 3}, Case{"5ReelSlot2D", 5}, Case{"3ReelRetroSlot2D", 3},
                          Case{"5ReelRetroSlot2D", 5}, Case{"TinyRetro", 3}, Case{"3DSlot", 5}}) {
    SCOPED_TRACE(row.name);
    const engine::Ref<engine::SceneObject> made = engine::Resources::Load<engine::SceneObject>(row.name);
    ASSERT_TRUE(made);
    // The copy is what gets stepped and destroyed; the loaded resource is only its source.
    engine::SceneObject& machine = engine::Instantiate(made);
    const engine::Ref<Slot> slot = machine.GetComponent<Slot>();
    ASSERT_TRUE(slot);
    EXPECT_EQ(static_cast<int>(slot->reels.size()), row.reels);
    EXPECT_EQ(slot->windowRows(), 3);
    // Symbols count from 0, so a result that names symbol 3 needs four prefabs.
    EXPECT_GE(slot->symbolPrefabs.size(), 4u) << "the harness's supplied result names symbols up to 3";
    EXPECT_FALSE(slot->lines.empty());
    EXPECT_EQ(machine.GetComponent<SlotSimpleGUI>()->slot, slot);
    runtime.Step();
    // One step is all the machine gets to start up and reach ready.
    EXPECT_EQ(slot->state, SlotState::ready);
    engine::Destroy(machine);
  }
}

}  // namespace
