/*
 * Builds the slot machine's panel and ties it to the machine already standing in the scene.
 * Presses go from the buttons to the machine or its credit keeper, and the panel's SlotGameGUI
 * then refreshes the readouts. The experience and scatter keepers made here are shared by that GUI
 * and by the events adapter on the machine, so both see the same state. The machine must be built
 * first, since it is looked up by name.
 */
#include "content/scenes/game_slot_hud.h"

#include <string>
#include <utility>

#include "casino/slots/gui_mgr.h"
#include "casino/slots/leveling.h"
#include "casino/slots/scatters.h"
#include "casino/slots/slot.h"
#include "casino/slots/slot_buttons.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_game_events.h"
#include "casino/slots/slot_game_gui.h"
#include "content/scenes/activity_controls.h"
#include "content/scenes/game_slot_machine.h"
#include "content/scenes/ui_kit.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/ui/canvas_group_transition.h"

namespace content {
namespace {

using namespace content::ui;

// Looks at root objects only and stops at the first one with the machine's name. The answer is
// empty when there is no such root, and the caller must check for that.
engine::Ref<Slot> SceneMachine(const engine::Scene& scene) {
  for (const engine::Ref<engine::SceneObject>& root : scene.GetRootGameObjects()) {
    if (root && root->name() == kGameSlotMachineName) return root->GetComponent<Slot>();
  }
  return {};
}

// A plain text child, for the readouts that do not use the rich text of Label.
engine::Text& Readout(engine::SceneObject& hud, std::string name) {
  return Child(hud, std::move(name)).AddComponent<engine::Text>();
}

// A button of the machine whose look follows its state, then refreshes the readouts when pressed.
template <class Look, class Press>
Look& MachineButton(engine::SceneObject& hud, const std::string& name, SlotGameGUI& gui, Press press) {
  engine::SceneObject& object = Child(hud, name);
  // Kept inactive until the handlers and both sprite names are set, so that the look component
  // does not wake half configured.
  object.SetActive(false);
  object.AddComponent<engine::Image>();
  auto& button = object.AddComponent<engine::Button>();
  button.onClick.Bind(std::move(press));
  // Bound after the press, so that the refresh shows the state the press has left.
  button.onClick.Bind(gui, &SlotGameGUI::UpdateUI);
  auto& look = object.AddComponent<Look>();
  // The sprite names derive from the object's name: "BetButton" gives "BetButtonOn" and
  // "BetButtonOff". Renaming a button therefore changes the sprites it asks for.
  look.enabledSprite = name + "On";
  look.disabledSprite = name + "Off";
  object.SetActive(true);
  return look;
}

void BuildReadouts(engine::SceneObject& hud, SlotGameGUI& gui) {
  gui._bet = Label(hud, "Bet");
  gui._lines = Label(hud, "Lines");
  gui._won = Label(hud, "Won");
  engine::RichTextLabel& winReadout = Label(hud, "WinReadout");
  // The win readout alone gets a canvas group and a transition on its own object, so it can fade
  // without the rest of the panel. The curve is a straight ramp: halfway through, at 0.5, it gives
  // 0.5.
  engine::SceneObject& line = winReadout.sceneObject();
  line.AddComponent<engine::CanvasGroup>();
  auto& fade = line.AddComponent<CanvasGroupTransition>();
  fade.alphaCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  gui._winReadout = winReadout;
  gui._credits = Readout(hud, "Credits");
  gui._scatter5 = Readout(hud, "Scatter5");
  gui._scatter6 = Readout(hud, "Scatter6");
  gui._scatter7 = Readout(hud, "Scatter7");
  gui._level = Readout(hud, "Level");
}

// The machine's credit keeper is read at each press: the scene's objects wake after it is built.
template <class Step>
auto WithCredits(const engine::Ref<Slot>& slot, Step step) {
  // The reference and the step are copied into the handler, which outlives this call. A press does
  // nothing if the machine is gone or has no credit keeper yet.
  return [slot, step] {
    if (slot && slot->refs.credits) step(*slot->refs.credits);
  };
}

void BuildButtons(engine::SceneObject& hud, SlotGameGUI& gui, const engine::Ref<Slot>& slot,
                  SolvaneGames::Managers::GameManager& gameManager) {
  MachineButton<SpinButton>(hud, "SpinButton", gui, [slot] {
    if (slot) slot->spin();
  }).stopSprite = "SpinButtonStop";
  MachineButton<BetButton>(hud, "BetButton", gui,
                           WithCredits(slot, [](SlotCredits& credits) { credits.incBetPerLine(); }));
  MachineButton<BetButton>(hud, "LinesButton", gui,
                           WithCredits(slot, [](SlotCredits& credits) { credits.incLinesPlayed(); }));
  MachineButton<MaxBetButton>(hud, "MaxBetButton", gui,
                              WithCredits(slot, [](SlotCredits& credits) { credits.betMaxPerLine(); }));
  // Not a MachineButton: leaving for the main menu needs neither a state-dependent look nor a
  // refresh of the readouts.
  Button(hud, "MenuButton", gameManager, &SolvaneGames::Managers::GameManager::ExitToMain);
}

}  // namespace

void BuildGameSlotHud(engine::Scene& scene, SolvaneGames::Managers::GameManager& gameManager) {
  const engine::Ref<Slot> slot = SceneMachine(scene);
  // Returns before anything is created, so a scene without the machine gets no stray keepers or
  // empty panel.
  if (!slot) return;
  engine::SceneObject& levelingObject = scene.CreateObject("_Leveling");
  auto& leveling = levelingObject.AddComponent<Leveling>();
  // The keeper is its own meter bar.
  leveling.xpMeter = levelingObject;
  auto& scatters = scene.CreateObject("_Scatters").AddComponent<Scatters>();

  engine::SceneObject& hud = scene.CreateObject("SlotHud");
  // The panel stays inactive until its references, readouts and buttons are all in place, so its
  // components wake to a complete hierarchy.
  hud.SetActive(false);
  hud.AddComponent<engine::Canvas>();
  auto& gui = hud.AddComponent<SlotGameGUI>();
  gui._slot = slot;
  gui._leveling = leveling;
  gui._scatters = scatters;
  BuildReadouts(hud, gui);
  BuildButtons(hud, gui, slot, gameManager);
  CountControlsAsActivity(hud);
  hud.AddComponent<GUIMgr>();
  hud.SetActive(true);

  // The adapter sits on the machine's object, not on the HUD, and gets the same two keepers the
  // GUI reads.
  auto& adapter = slot->sceneObject().AddComponent<SolvaneGames::SlotGameEvents>();
  adapter.leveling = leveling;
  adapter.scatters = scatters;
  // The level and the balance change when a spin begins and when its win is paid.
  adapter.onSpinBegin.Bind(gui, &SlotGameGUI::UpdateUI);
  adapter.onCompletedCreditCountOff.Bind(gui, &SlotGameGUI::UpdateUI);
}

}  // namespace content
