/*
 * Checks what surrounds a machine on the screen: two kinds of readouts, the buttons' looks and the
 * registry of a panel's children. The fixture builds the machine and its keepers before a test
 * adds display components, since these look the machine up or are wired to the keepers. Each
 * runtime step then lets the components read the machine's state and the balance and renew their
 * texts and sprites. Objects whose references must be set first are kept inactive until then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino/slots/gui_mgr.h"
#include "casino/slots/leveling.h"
#include "casino/slots/scatters.h"
#include "casino/slots/slot_buttons.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_game_gui.h"
#include "casino/slots/vuvaz_uzed_gui.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/ui/canvas_group_transition.h"
#include "tests/casino/slots/slot_test.h"

namespace slot_testing {
namespace {

using ::testing::ElementsAre;

enum Symbol { Cherry, Bell, Bar, Seven };

// The machine named VuvazUzed, betting 5 on 20 lines, with its keepers held still.
class SlotHudTest : public SlotTest {
 protected:
  SlotHudTest() {
    SlotMachineBuilder builder = ThreeReels();
    builder.Line({2, 2, 2}).Set("Bars", SetsType::normal, {Bar}, {0, 0, 10});
    // The builder's own line, the second row and eighteen copies of the third row make twenty
    // lines, so the total bet is 100.
    for (int line = 2; line < 20; ++line) builder.Line({3, 3, 3});
    slot = &Create(builder, "VuvazUzed");
    slot->refs.credits->betPerLine = 5;
    slot->refs.credits->linesPlayed = 20;
    // The machine keeps its settings, so the keeper starts from the stored experience.
    engine::Preferences::SetInt("CurrentXP", 199);
    leveling = &engine::CreateObject("Leveling").AddComponent<Leveling>();
    scatters = &engine::CreateObject("Scatters").AddComponent<Scatters>();
    runtime.Step();
    // Switched off after its first step, so the counters stay at the 1,000, 10,000 and 100,000
    // they start with.
    scatters->SetEnabled(false);
  }

  template <class Label>
  engine::Ref<Label> AddLabel(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& object = engine::CreateObject(name);
    object.transform().SetParent(parent.transform());
    return object.AddComponent<Label>();
  }

  // The game's readouts, under the machine so that they find it.
  SlotGameGUI& GameGui() {
    engine::SceneObject& hud = engine::CreateObject("Hud");
    hud.transform().SetParent(slot->sceneObject().transform());
    // Kept inactive while the labels and keepers are assigned, so that the component wakes with
    // its references set; the step after switching it on lets it write its texts.
    hud.SetActive(false);
    SlotGameGUI& gui = hud.AddComponent<SlotGameGUI>();
    gui._bet = AddLabel<engine::RichTextLabel>(hud, "Bet");
    gui._lines = AddLabel<engine::RichTextLabel>(hud, "Lines");
    gui._won = AddLabel<engine::RichTextLabel>(hud, "Won");
    gui._winReadout = AddLabel<engine::RichTextLabel>(hud, "WinReadout");
    gui._winReadout->sceneObject().AddComponent<engine::CanvasGroup>();
    gui._winReadout->sceneObject().AddComponent<CanvasGroupTransition>();
    gui._credits = AddLabel<engine::Text>(hud, "Credits");
    gui._scatter5 = AddLabel<engine::Text>(hud, "Scatter5");
    gui._scatter6 = AddLabel<engine::Text>(hud, "Scatter6");
    gui._scatter7 = AddLabel<engine::Text>(hud, "Scatter7");
    gui._level = AddLabel<engine::Text>(hud, "Level");
    gui._leveling = *leveling;
    gui._scatters = *scatters;
    hud.SetActive(true);
    runtime.Step();
    return gui;
  }

  // Steps until the machine is ready again, keeping each new text of the label.
  std::vector<std::string> TextsWhileSpinning(const engine::TextGraphic& label, double seconds) {
    // The first entry is the text at the time of the call. The loop runs for the whole time given,
    // whatever the machine's state, and looks once a step, so a text replaced within a single step
    // is not seen.
    std::vector<std::string> texts{label.text};
    for (double waited = 0.0; waited < seconds; waited += runtime.frameStep()) {
      runtime.Step();
      if (label.text != texts.back()) texts.push_back(label.text);
    }
    return texts;
  }

  static SlotGrid TwoWins() { return {{Seven, Bar, 0}, {Seven, Bar, 0}, {Seven, Bar, 0}}; }

  Slot* slot = nullptr;
  Leveling* leveling = nullptr;
  Scatters* scatters = nullptr;
};

TEST_F(SlotHudTest, TheReadoutsCarryTheirColourTagsAndTheCountersShowAsDollars) {
  profile->credits = 12345;
  SlotGameGUI& gui = GameGui();
  EXPECT_EQ(gui._slot.get(), slot);
  EXPECT_EQ(gui._bet->text, "<color=#f80>BET</color>: <color=#ff0>100</color>");
  EXPECT_EQ(gui._lines->text, "<color=#f80>LINES</color>: <color=#ff0>20</color>");
  EXPECT_EQ(gui._won->text, "<color=#f80>WON</color>: <color=#ff0>0</color>");
  EXPECT_EQ(gui._credits->text, "12345");
  EXPECT_EQ(gui._level->text, "2");
  EXPECT_EQ(gui._scatter5->text, "$1,000");
  EXPECT_EQ(gui._scatter6->text, "$10,000");
  EXPECT_EQ(gui._scatter7->text, "$100,000");

  // "N0" follows the current locale; the counters keep their own format.
  slot->refs.credits->lastWin = 12345;
  gui.UpdateUI();
  EXPECT_EQ(gui._won->text, "<color=#f80>WON</color>: <color=#ff0>12,345</color>");
  engine::Culture::SetCurrent(engine::Culture::German());
  gui.UpdateUI();
  EXPECT_EQ(gui._won->text, "<color=#f80>WON</color>: <color=#ff0>12.345</color>");
  EXPECT_EQ(gui._scatter7->text, "$100,000");
}

TEST_F(SlotHudTest, ASpinWishesGoodLuckAndTheWinLineBlanksBetweenWins) {
  SlotGameGUI& gui = GameGui();
  // A known text shows what the start of a spin does to the win line: here it stays while the
  // transition is enabled, whereas the sample readouts empty it at once.
  gui._winReadout->text = "last";
  slot->spinWithResult(TwoWins());
  runtime.Step();
  EXPECT_EQ(gui._won->text, "GOOD LUCK!");
  EXPECT_EQ(gui._winReadout->text, "last");
  EXPECT_TRUE(gui._winReadout->sceneObject().GetComponent<CanvasGroupTransition>()->enabled());

  const std::vector<std::string> shown = TextsWhileSpinning(*gui._winReadout, 8.0);
  ASSERT_GE(shown.size(), 5u);
  // Just the first five texts are compared, because the wins may be shown again in the rest of the
  // eight seconds.
  EXPECT_THAT(std::vector<std::string>(shown.begin(), shown.begin() + 5),
              ElementsAre("last", "3 SEVENS ON LINE 1 PAYS 100", "", "3 BARS ON LINE 2 PAYS 50", ""));
  EXPECT_EQ(gui._won->text, "<color=#f80>WON</color>: <color=#ff0>150</color>");
}

TEST_F(SlotHudTest, TheSampleReadoutsArePlainAndEmptyTheWinLineWhileSpinning) {
  engine::SceneObject& hud = engine::CreateObject("SampleHud");
  hud.SetActive(false);
  // Unlike the hud of GameGui(), this one is not placed under the machine, yet it has to show that
  // machine's bet of 100.
  VuvazUzedGUI& gui = hud.AddComponent<VuvazUzedGUI>();
  gui.bet = AddLabel<engine::Text>(hud, "Bet");
  gui.won = AddLabel<engine::Text>(hud, "Won");
  gui.winReadout = AddLabel<engine::Text>(hud, "WinReadout");
  gui.scatter6 = AddLabel<engine::Text>(hud, "Scatter6");
  gui.scatters = *scatters;
  hud.SetActive(true);
  runtime.Step();
  EXPECT_EQ(gui.bet->text, "100");
  EXPECT_EQ(gui.scatter6->text, "$10,000");

  gui.winReadout->text = "last";
  slot->spinWithResult(TwoWins());
  runtime.Step();
  EXPECT_EQ(gui.won->text, "GOOD LUCK!");
  EXPECT_EQ(gui.winReadout->text, "");
  const std::vector<std::string> shown = TextsWhileSpinning(*gui.winReadout, 8.0);
  ASSERT_GE(shown.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              ElementsAre("", "3 SEVENS ON LINE 1 PAYS 100", "", "3 BARS ON LINE 2 PAYS 50"));
}

TEST_F(SlotHudTest, TheButtonsFollowTheMachineStateAndTheBalance) {
  // The pointer argument only carries the component type; callers pass null and it is never
  // dereferenced. The image and button are added first because the look component works on them.
  const auto add = [](engine::SceneObject & object, auto* kind) -> auto& {
    using Kind = std::remove_pointer_t<decltype(kind)>;
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    Kind& look = object.AddComponent<Kind>();
    look.enabledSprite = "on";
    look.disabledSprite = "off";
    return look;
  };
  SpinButton& spin = add(engine::CreateObject("Spin"), static_cast<SpinButton*>(nullptr));
  spin.stopSprite = "stop";
  BetButton& bet = add(engine::CreateObject("Bet"), static_cast<BetButton*>(nullptr));
  MaxBetButton& maxBet = add(engine::CreateObject("MaxBet"), static_cast<MaxBetButton*>(nullptr));
  const auto sprite = [](const engine::Behaviour& look) {
    return look.sceneObject().GetComponent<engine::Image>()->sprite;
  };

  // One bet is 100. At 90 the spin button keeps its enabled sprite but cannot be pressed, while
  // the bet button still can; a balance of exactly 100 is enough.
  profile->credits = 90;
  runtime.Step();
  EXPECT_EQ(spin.slot.get(), slot);
  EXPECT_EQ(sprite(spin), "on");
  EXPECT_FALSE(spin.button->interactable());
  EXPECT_TRUE(bet.button->interactable());
  profile->credits = 100;
  runtime.Step();
  EXPECT_TRUE(spin.button->interactable());

  // The bet takes the balance to 0, yet the spin button stays pressable, because during a spin it
  // serves as the stop button and needs no credits.
  slot->spinWithResult(Losing());
  runtime.Step();
  EXPECT_EQ(sprite(spin), "stop");
  EXPECT_TRUE(spin.button->interactable());
  for (const SlotStateButton* look : std::initializer_list<const SlotStateButton*>{&bet, &maxBet}) {
    EXPECT_EQ(sprite(*look), "off");
    EXPECT_FALSE(look->button->interactable());
  }
  // While the machine snaps to its result no stop is offered any more, so the spin button goes off
  // like the others.
  slot->state = SlotState::snapping;
  runtime.Step();
  EXPECT_EQ(sprite(spin), "off");
  EXPECT_FALSE(spin.button->interactable());
}

TEST_F(SlotHudTest, GuiMgrIndexesThePanelsChildrenAndNamesWhatItLacks) {
  engine::SceneObject& panel = engine::CreateObject("Panel");
  // The children are attached while the panel is inactive, so the registry finds all three when it
  // wakes, including Options, which is itself inactive.
  panel.SetActive(false);
  AddLabel<engine::Text>(panel, "Title");
  engine::SceneObject& options = engine::CreateObject("Options");
  options.transform().SetParent(panel.transform());
  options.AddComponent<engine::CanvasGroup>();
  options.SetActive(false);
  engine::CreateObject("Play").transform().SetParent(panel.transform());
  panel.AddComponent<GUIMgr>();
  panel.SetActive(true);
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "GUI indexed 3 items."));

  const engine::Ref<GUIMgr> registry = GUIMgr::ins();
  ASSERT_TRUE(registry);
  EXPECT_TRUE(registry->getText("Title"));
  // A known name without the wanted component gives an empty result, just as an unknown name does.
  EXPECT_FALSE(registry->getButton("Title"));
  EXPECT_FALSE(registry->getText("Missing"));
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "key not found = Missing"));

  registry->activatePanel("Options", 0.5f);
  EXPECT_TRUE(options.activeSelf());
  // Activation moves Options from index 1 to the last place among the three children. Deactivation
  // below takes its input away but leaves the object switched on.
  EXPECT_EQ(options.transform().GetSiblingIndex(), 2);
  registry->deactivatePanel("Options");
  EXPECT_FALSE(options.GetComponent<engine::CanvasGroup>()->interactable);
  EXPECT_TRUE(options.activeSelf());
}

TEST_F(SlotHudTest, ARepeatedChildNameStopsTheIndexing) {
  engine::SceneObject& panel = engine::CreateObject("Panel");
  for (const char* name : {"A", "B", "A", "C"}) engine::CreateObject(name).transform().SetParent(panel.transform());
  // The panel is active and already has its children, so adding the component indexes them at
  // once. A and B are kept, the second A ends the walk and C is never reached, so the line with
  // the count is not logged.
  GUIMgr& registry = panel.AddComponent<GUIMgr>();
  EXPECT_EQ(registry.elements.size(), 2u);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"GUI indexing stopped at a second child named A"});
  EXPECT_FALSE(log.HasLine(engine::LogLevel::Info, "GUI indexed 2 items."));
}

}  // namespace
}  // namespace slot_testing
