/*
 * Runs a small on-screen launcher whose state is whether slot refers to a machine: without one
 * OnGUI draws the menu, with one it draws the exit button. The bankroll in credits outlives the
 * machines. loadSlot hands it to the new machine's credit keeper, and unloadSlot reads the balance
 * back, saves it and then destroys the machine. The title is hidden while a machine is chosen and
 * shown again on exit.
 */
#include "casino/slots/slot_manager.h"

#include <span>

#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/fx/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/gui.h"
#include "game/managers/player_manager.h"
#include "game/ui_helpers.h"

namespace {

constexpr const char* kCreditsKey = "credits";
// The scene the sample theme's button loads instead of a machine.
constexpr int kSampleThemeScene = 2;
constexpr float kRowHeight = 50.0f;

struct MachineButton {
  const char* label;
  // None: the sample theme's scene.
  const char* templateName;
};

// The second text is the resource name passed to loadSlot, so it must match a template exactly;
// the label is free.
constexpr MachineButton kFirstRow[]{
    {"3-Reel 2D Slot", "3ReelSlot2D"},
    {"5-Reel 2D Slot", "5ReelSlot2D"},
    {"3-Reel Retro 2D Slot", "3ReelRetroSlot2D"},
    {"5-Reel Retro 2D Slot", "5ReelRetroSlot2D"},
};
constexpr MachineButton kSecondRow[]{
    {"Hearts Attack", "TinyRetro"},
    {"3D Example", "3DSlot"},
    {"Vuvaz Uzed Slot!", nullptr},
};

// The pressed button of the row, drawn side by side across the area; none when none was.
const MachineButton* DrawRow(const engine::Rect& area, std::span<const MachineButton> buttons) {
  const MachineButton* pressed = nullptr;
  engine::Gui::BeginArea(area, engine::Gui::skin().box);
  // Buttons share the width evenly: an area 800 wide gives four buttons of 200 each.
  const float width = area.width / static_cast<float>(buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // The call both draws the button and reports a press, so the loop goes on after a hit to keep
    // the rest of the row visible.
    if (engine::Gui::Button({width * static_cast<float>(i), 0.0f, width, kRowHeight}, buttons[i].label)) {
      pressed = &buttons[i];
    }
  }
  engine::Gui::EndArea();
  return pressed;
}

}  // namespace

engine::Ref<SlotManager> SlotManager::instance() {
  // The scene is searched only while no launcher is kept, and an object is created only when that
  // search finds none. Asking for the instance can therefore add an object to the scene.
  if (!s_Instance.get()) s_Instance = engine::FindObjectOfType<SlotManager>();
  if (!s_Instance.get()) s_Instance = engine::CreateObject("SlotManager").AddComponent<SlotManager>();
  return s_Instance;
}

void SlotManager::Awake() {
  // The current value serves as the default, so without a saved balance the amount set in the
  // scene remains.
  if (loadCredits) credits = engine::Preferences::GetInt(kCreditsKey, credits);
  title = engine::Find("title");
}

void SlotManager::OnGUI() {
  if (skin) engine::Gui::SetSkin(skin);
  if (!slot) {
    DrawMenu();
    return;
  }
  if (engine::Gui::Button({50.0f, 25.0f, 100.0f, 50.0f}, "Exit Slot")) {
    // This clears slot, so the next GUI call draws the menu again.
    unloadSlot();
    SetShown(title, true);
  }
}

void SlotManager::DrawMenu() {
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  const engine::Rect first{width / 4.0f, height / 3.0f, width / 2.0f, height / 2.0f};
  // The second area starts one row lower: on a screen of 1200 by 900 the rows begin at y 300 and
  // 350, both at x 300.
  const engine::Rect second{first.x, first.y + kRowHeight, first.width, first.height};
  const MachineButton* pressed = DrawRow(first, kFirstRow);
  // Both rows are drawn before any press is acted on, and a press in the lower row takes
  // precedence.
  if (const MachineButton* below = DrawRow(second, kSecondRow)) pressed = below;
  if (!pressed) return;
  if (!pressed->templateName) {
    engine::SceneManager::LoadScene(kSampleThemeScene);
    return;
  }
  SetShown(title, false);
  loadSlot(pressed->templateName);
}

void SlotManager::loadSlot(const std::string& slotPrefabName) {
  const engine::Ref<engine::SceneObject> machine = engine::Resources::Load<engine::SceneObject>(slotPrefabName);
  if (!machine) {
    engine::Log::Error("No slot machine named {} in the resources", slotPrefabName);
    return;
  }
  slot = engine::Instantiate(machine).GetComponent<Slot>();
  // The bankroll is handed over only if the machine's credit keeper is already set when
  // Instantiate returns.
  if (slot && slot->refs.credits) slot->refs.credits->setCredits(credits);
}

void SlotManager::unloadSlot() {
  if (!slot) return;
  if (const engine::Ref<SlotCredits>& keeper = slot->refs.credits) {
    // The balance has to be read while the machine still exists. Without a keeper or player
    // manager the earlier bankroll is kept and saved.
    if (const auto& playerManager = keeper->playerManager()) credits = playerManager->credits();
  }
  saveCredits();
  engine::Destroy(slot->sceneObject());
  // Clearing the reference here makes the launcher count the machine as gone at once, whenever the
  // engine completes the destruction.
  slot = engine::Ref<Slot>();
}

void SlotManager::saveCredits() const { engine::Preferences::SetInt(kCreditsKey, credits); }
