/*
 * Draws a test panel in immediate mode: OnGUI lays out the whole screen on each call, and a button
 * is drawn and asked for a press by the same call. The machine's state picks the spin button's
 * label and whether the bet controls appear. Presses go straight to the Slot or its SlotCredits,
 * and the readouts are read back from them, so the panel keeps no copy of the game's values.
 */
#include "casino/slots/slot_simple_gui.h"

#include <string>

#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_wins.h"
#include "engine/fx/screen.h"
#include "engine/ui/gui.h"

using engine::Gui;

namespace {

// By reel key, then rows from the top; reels past the machine's own are not read.
const SlotGrid kSuppliedResult{{0, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};

constexpr float kButtonWidth = 100.0f;
constexpr float kButtonHeight = 50.0f;

// Changes a copy, so the skin's label keeps its own size and alignment for other users.
engine::GuiStyle LabelStyle(int fontSize, engine::TextAnchor alignment) {
  engine::GuiStyle style = Gui::skin().label;
  style.fontSize = fontSize;
  style.alignment = alignment;
  return style;
}

}  // namespace

void SlotSimpleGUI::Awake() { slot = GetComponent<Slot>(); }

void SlotSimpleGUI::OnGUI() {
  if (!slot) return;
  if (skin) Gui::SetSkin(skin);
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  const engine::GuiStyle label = LabelStyle(18, engine::TextAnchor::MiddleCenter);
  if (togglePays) {
    Gui::Window(
        0, {width * 0.1f, height * 0.1f, width * 0.8f, height * 0.8f}, [this](int) { DrawPays(); }, "Pays");
  }
  const char* spinText = "Spin";
  switch (slot->state) {
    case SlotState::ready:
      DrawBetAndLines();
      break;
    case SlotState::spinning:
      spinText = "Stop";
      break;
    case SlotState::playingwins: {
      const SlotWinDataPtr win = slot->refs.wins ? slot->refs.wins->currentWin : nullptr;
      // With no current win the pass ends here, without the spin buttons and credit readouts
      // below.
      if (!win) return;
      Gui::Label({0.0f, height / 2.0f - 60.0f, width, 30.0f}, win->readout, label);
      const int won = slot->refs.credits ? slot->refs.credits->lastWin : 0;
      Gui::Label({0.0f, height / 2.0f - 30.0f, width, 30.0f}, "Total Won: " + std::to_string(won), label);
      DrawBetAndLines();
      break;
    }
    // Snapping keeps the label Spin and hides the bet controls.
    default:
      break;
  }
  const float row = height - kButtonHeight;
  // Spin and Stop make the same call; only the label follows the state.
  if (Gui::Button({25.0f, row, kButtonWidth, kButtonHeight}, spinText)) slot->spin(false);
  if (Gui::Button({135.0f, row, kButtonWidth, kButtonHeight}, "Spin & Wait")) {
    // Both flags must be set before the spin: the first makes reels read suppliedResult, the
    // second keeps their step count from running out.
    slot->useSuppliedResult = true;
    slot->waitingForResult = true;
    slot->spin(false);
  }
  if (Gui::Button({245.0f, row, kButtonWidth, kButtonHeight}, "Supply Result"))
    slot->supplyResultToSpin(kSuppliedResult);

  const engine::GuiStyle readout = LabelStyle(22, engine::TextAnchor::MiddleCenter);
  const engine::Ref<SlotCredits>& credits = slot->refs.credits;
  // Without a credits component both readouts show 0.
  const int balance = credits ? credits->totalCreditsReadout() : 0;
  const int totalBet = credits ? credits->betPerLine * credits->linesPlayed : 0;
  Gui::Label({0.0f, 0.0f, width, 30.0f}, "Credits: " + std::to_string(balance), readout);
  Gui::Label({0.0f, 30.0f, width, 30.0f}, "Total Bet: " + std::to_string(totalBet), readout);
}

void SlotSimpleGUI::DrawBetAndLines() {
  const engine::Ref<SlotCredits>& credits = slot->refs.credits;
  if (!credits) return;
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  if (Gui::Button({width - 250.0f, height - 50.0f, kButtonWidth, kButtonHeight},
                  "Lines Played: " + std::to_string(credits->linesPlayed))) {
    credits->incLinesPlayed();
  }
  if (Gui::Button({width - 150.0f, height - 50.0f, kButtonWidth, kButtonHeight},
                  "Bet Per Line: " + std::to_string(credits->betPerLine))) {
    credits->incBetPerLine();
  }
  if (Gui::Button({width - 150.0f, 25.0f, kButtonWidth, kButtonHeight}, "Get Credits")) credits->depositCredits(100);
  if (Gui::Button({width - 250.0f, 25.0f, kButtonWidth, kButtonHeight}, togglePays ? "Hide Pays" : "Show Pays")) {
    togglePays = !togglePays;
  }
}

void SlotSimpleGUI::DrawPays() const {
  engine::GuiStyle style = LabelStyle(Gui::skin().label.fontSize, engine::TextAnchor::UpperLeft);
  style.normal.textColor = engine::Color::Black();
  // A set needs an entry in both lists to get a row; a missing name leaves its label empty.
  for (std::size_t set = 0; set < slot->symbolSets.size() && set < slot->setPays.size(); ++set) {
    // Rows are 30 apart from 60 down, so set 2 lies at 120; columns are 50 apart from 250, so 3
    // matches lie at 350.
    const float y = 60.0f + 30.0f * static_cast<float>(set);
    const std::string name = set < slot->symbolSetNames.size() ? slot->symbolSetNames[set] : std::string();
    Gui::Label({25.0f, y, 200.0f, 50.0f}, name, style);
    const std::vector<int>& pays = slot->setPays[set].pays;
    for (std::size_t match = 0; match < pays.size(); ++match) {
      const float x = 250.0f + 50.0f * static_cast<float>(match);
      // The first set's row also writes the match numbers above the columns, so the heading is as
      // wide as that set's pays.
      if (set == 0) Gui::Label({x, 30.0f, 50.0f, 50.0f}, std::to_string(match + 1), style);
      const int pay = pays[match];
      Gui::Label({x, y, 50.0f, 50.0f}, pay == 0 ? std::string("-") : std::to_string(pay), style);
    }
  }
}
