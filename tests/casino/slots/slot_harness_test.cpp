/*
 * Works the launcher menu as a player would, pressing drawn controls by their text and then
 * reading the screen, the balance and the stored settings. The fixture fills a build list of three
 * scenes, and the launcher scene brings a player manager and a SlotManager. A button there loads a
 * machine and turns the bankroll into the balance; leaving the machine hands the balance back.
 * Frames have to pass between a press and its check, which Press() sees to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_manager.h"
#include "casino/slots/testing.h"
#include "casino/slots/vuvaz_uzed_callbacks.h"
#include "content/templates/slot_examples.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen_resolution.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/gui_driver.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace {

using engine::GuiControlKind;
using engine::GuiDriver;
using engine::GuiRecord;
using SolvaneGames::Events::GameEvents;
using testing::ElementsAre;
using testing::ElementsAreArray;

// These are positions in the build list, so they have to follow the order of the AddToBuildList
// calls in RegisterHarnessScenes().
constexpr int kLauncherScene = 0;
constexpr int kSlowMotionScene = 1;
constexpr int kSampleThemeScene = 2;

// The harness's own build list: the launcher menu with a player, a scene that slows the game
// down, and the sample theme's machine at the index the menu's last button loads.
void RegisterHarnessScenes() {
  content::RegisterSlotExamples();
  engine::SceneManager::AddToBuildList("SlotLauncher", [](engine::Scene& scene) {
    engine::SceneObject& managers = scene.CreateObject("_PlayerManagers");
    auto& profile = managers.AddComponent<SolvaneGames::PlayerInfo>();
    managers.AddComponent<SolvaneGames::Managers::PlayerManager>().playerInfo = profile;
    scene.CreateObject("title");
    scene.CreateObject("SlotManager").AddComponent<SlotManager>();
  });
  engine::SceneManager::AddToBuildList(
      "SlowMotion", [](engine::Scene& scene) { scene.CreateObject("_Testing").AddComponent<Testing>(); });
  engine::SceneManager::AddToBuildList("SampleTheme", [](engine::Scene&) {
    engine::SceneObject& machine = engine::Instantiate(engine::Resources::Load<engine::SceneObject>("5ReelSlot2D"));
    machine.SetName("VuvazUzed");
    machine.AddComponent<VuvazUzedCallbacks>();
  });
}

class SlotHarnessTest : public test_support::EngineTest {
 protected:
  SlotHarnessTest() {
    engine::ScreenResolution::Set({1280, 720, 60});
    RegisterHarnessScenes();
    GameEvents::Player::playerCreditsIncrease.Add([this](int amount) { increases.push_back(amount); });
  }
  ~SlotHarnessTest() override { engine::Preferences::Close(); }

  // The launcher's scene, drawn once.
  void OpenLauncher() {
    engine::SceneManager::LoadScene(kLauncherScene);
    runtime.StepFrames(2);
  }
  // Presses a control, lets the pass that answers it run, then the pass that shows the result.
  void Press(std::string_view text) {
    // If no such control is drawn, the assertion leaves only this helper, and the calling test
    // goes on to its next line.
    ASSERT_TRUE(GuiDriver::Press(text)) << text;
    runtime.StepFrames(2);
  }
  static SlotManager& Manager() { return *SlotManager::instance(); }
  static int Balance() { return engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>()->credits(); }

  std::vector<int> increases;
};

struct Machine {
  const char* button;
  int reels;
  // The first set's name and its pays as the window shows them.
  std::vector<std::string> firstRow;
};

// GoogleTest finds this by argument-dependent lookup and names a failing parameter by its button
// text instead of dumping the struct.
void PrintTo(const Machine& machine, std::ostream* out) { *out << machine.button; }

class SlotHarnessMachineTest : public SlotHarnessTest, public testing::WithParamInterface<Machine> {
 protected:
  // The launcher with the machine loaded from a bankroll of 5000.
  Slot& Load() {
    OpenLauncher();
    // The bankroll is set before the press because loading gives it to the player as the balance.
    // The returned reference is good only until the machine is unloaded.
    Manager().credits = 5000;
    Press(GetParam().button);
    return *Manager().slot;
  }
};

// A dash stands for a match count that pays nothing, so Cherry pays 7 for three, and Ten pays 16,
// 31 and 78 for three, four and five.
INSTANTIATE_TEST_SUITE_P(ExampleMachines, SlotHarnessMachineTest,
                         testing::Values(Machine{"3-Reel 2D Slot", 3, {"Cherry", "-", "-", "7"}},
                                         Machine{"5-Reel 2D Slot", 5, {"Ten", "-", "-", "16", "31", "78"}}));

TEST_P(SlotHarnessMachineTest, LoadingGivesTheBankrollAsBalanceAndUnloadingSavesTheBalanceWithItsWins) {
  Slot& slot = Load();
  // This Ref tests false once its object is destroyed, so it can still be asked after the exit,
  // when the plain slot reference may no longer be used.
  const engine::Ref<engine::SceneObject> machine = slot.sceneObject();
  EXPECT_EQ(static_cast<int>(slot.reels.size()), GetParam().reels);
  EXPECT_EQ(Balance(), 5000);
  EXPECT_FALSE(engine::Find("title")) << "the menu's title is hidden while a machine is loaded";
  EXPECT_FALSE(GuiDriver::Find(GetParam().button));

  slot.refs.credits->awardWin(200);
  // Ends the count-off at once, so that the whole win is in the balance before the exit: 5000 +
  // 200 = 5200.
  slot.refs.credits->finishCreditCount();
  Press("Exit Slot");

  EXPECT_EQ(Manager().credits, 5200);
  EXPECT_EQ(engine::Preferences::GetInt("credits"), 5200);
  EXPECT_FALSE(machine);
  EXPECT_FALSE(Manager().slot);
  EXPECT_TRUE(engine::Find("title"));
  EXPECT_TRUE(GuiDriver::Find(GetParam().button)) << "the menu is back";
}

TEST_P(SlotHarnessMachineTest, GetCreditsRaisesTheCreditIncreaseWithAHundred) {
  Load();
  Press("Get Credits");
  EXPECT_THAT(increases, ElementsAre(100));
  EXPECT_EQ(Balance(), 5100);
  EXPECT_TRUE(GuiDriver::Find("Credits: 5100"));
}

TEST_P(SlotHarnessMachineTest, SpinAndWaitSpinsUntilTheSuppliedResultLandsItsSymbols) {
  Slot& slot = Load();
  Press("Spin & Wait");
  // Without a supplied result the reels have nothing to stop on, so even ten seconds leave the
  // machine spinning.
  runtime.AdvanceSeconds(10.0);
  EXPECT_EQ(slot.state, SlotState::spinning);
  EXPECT_TRUE(GuiDriver::Find("Stop"));
  EXPECT_EQ(Balance(), 4999) << "the spin takes its bet";

  Press("Supply Result");
  // A landed result may win, and then the machine plays its wins instead of becoming ready. The
  // wait ends at either state or after 600 frames, in which case the check below fails.
  const auto landed = [&] { return slot.state == SlotState::ready || slot.state == SlotState::playingwins; };
  for (int frame = 0; frame < 600 && !landed(); ++frame) runtime.Step();

  // Written for five reels and cut to the machine's own count, so the three-reel machine is
  // compared with the first three lists.
  const SlotGrid supplied{{0, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
  EXPECT_TRUE(landed());
  EXPECT_EQ(slot.getResultArray(), SlotGrid(supplied.begin(), supplied.begin() + GetParam().reels));
}

TEST_P(SlotHarnessMachineTest, ThePayWindowListsEverySetWithItsPaysUnderTheMatchCounts) {
  const Slot& slot = Load();
  Press("Show Pays");
  const GuiRecord* window = GuiDriver::Find("Pays");
  ASSERT_TRUE(window);
  EXPECT_EQ(window->kind, GuiControlKind::Window);
  EXPECT_TRUE(GuiDriver::Find("Hide Pays"));

  // The labels of the window by the row they sit on, left to right.
  const auto row = [&](float y) {
    std::vector<std::string> texts;
    for (const GuiRecord& record : GuiDriver::records()) {
      // Takes black labels at exactly this height that start no further left than the window.
      // Nothing is sorted, so the left-to-right order rests on the order in which the labels were
      // recorded.
      if (record.kind == GuiControlKind::Label && record.rect.y == window->rect.y + y &&
          record.rect.x >= window->rect.x && record.style.normal.textColor == engine::Color::Black()) {
        texts.push_back(record.text);
      }
    }
    return texts;
  };
  std::vector<std::string> header;
  for (int match = 1; match <= GetParam().reels; ++match) header.push_back(std::to_string(match));
  EXPECT_THAT(row(30.0f), ElementsAreArray(header));
  EXPECT_THAT(row(60.0f), ElementsAreArray(GetParam().firstRow));
  // Set rows begin at 60 and are 30 apart. With four sets the last one sits at 150, and the row at
  // 180 must be empty.
  EXPECT_EQ(row(60.0f + 30.0f * static_cast<float>(slot.symbolSets.size())), std::vector<std::string>())
      << "one row per set";
  EXPECT_EQ(row(60.0f + 30.0f * static_cast<float>(slot.symbolSets.size() - 1)).front(), slot.symbolSetNames.back());

  Press("Hide Pays");
  EXPECT_FALSE(GuiDriver::Find("Pays"));
}

TEST_F(SlotHarnessTest, TheSampleThemeButtonLoadsItsSceneAndTestingSlowsTheGame) {
  OpenLauncher();
  Press("Vuvaz Uzed Slot!");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), kSampleThemeScene);
  EXPECT_TRUE(engine::Find("VuvazUzed"));

  engine::SceneManager::LoadScene(kSlowMotionScene);
  runtime.StepFrames(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
}

TEST_F(SlotHarnessTest, TheLauncherReadsTheSavedBankrollWhenAskedAndRefusesAnUnknownMachine) {
  engine::Preferences::SetInt("credits", 750);
  engine::SceneObject& object = engine::CreateObject("Launcher");
  // The component is added to an inactive object so that loadCredits is set before it wakes; the
  // stored 750 is read when the object is switched on.
  object.SetActive(false);
  auto& launcher = object.AddComponent<SlotManager>();
  launcher.loadCredits = true;
  object.SetActive(true);
  EXPECT_EQ(launcher.credits, 750);
  EXPECT_EQ(SlotManager::instance(), engine::Ref<SlotManager>(launcher));

  launcher.loadSlot("NoSuchMachine");
  EXPECT_THAT(TakeErrors(), ElementsAre("No slot machine named NoSuchMachine in the resources"));
  EXPECT_FALSE(launcher.slot);
}

TEST_F(SlotHarnessTest, TheLauncherIsMadeWhenNoneIsLoadedKeptAndForgottenWhenTheApplicationQuits) {
  const engine::Ref<SlotManager> made = SlotManager::instance();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->sceneObject().name(), "SlotManager");
  auto& placed = engine::CreateObject("Placed").AddComponent<SlotManager>();
  // Switched off so that a new search would answer the placed launcher instead; getting the first
  // one back shows that it is remembered.
  made->sceneObject().SetActive(false);
  EXPECT_EQ(SlotManager::instance(), made) << "the kept one is answered while held";

  // Quitting drops the remembered reference. The first launcher still exists but is inactive, so
  // the next call answers the placed one.
  made->OnApplicationQuit();
  EXPECT_EQ(SlotManager::instance(), engine::Ref<SlotManager>(placed));
}

}  // namespace
