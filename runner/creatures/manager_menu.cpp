/*
 * Draws an immediate-mode menu and writes what the player picks straight into the manager's fields
 * or the selected creature. OnGUI is the entry: it chooses between the camera bar and the tabbed
 * toolbar, then adds the creature panel and the frame rate. The creature list stores its choice in
 * selected and ShowGUI, from which a later OnGUI call opens the panel. The longer pages keep a
 * running y that moves down by kRow as controls are drawn.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/component_of.h"
#include "engine/core/scene_manager.h"
#include "engine/fx/screen.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/manager.h"

namespace {

using engine::Gui;
using engine::Rect;

constexpr float kRow = 24.0f;
constexpr float kBarWidth = 100.0f;
constexpr int kSkins = 3;
constexpr int kEyes = 16;
// DrawCreatureList tests addCreatureTab for the closed value alone, so another value also shows
// the browser.
constexpr int kClosedBrowser = -2;
constexpr int kOpenBrowser = -1;

// Index `value + step` within 0 .. count-1, wrapping at both ends.
int Wrapped(int value, int step, int count) { return ((value + step) % count + count) % count; }

// A need from 0 to 100 as a bar after its caption.
void NeedBar(float x, float y, const std::string& caption, float value) {
  // The cast drops the fraction, so 99.9 reads as 99, while the bar below keeps it and is 99.9
  // wide.
  Gui::Label({x, y, 90.0f, kRow}, fmt::format("{}{}", caption, static_cast<int>(value)));
  Gui::Box({x + 90.0f, y + 4.0f, kBarWidth * value / 100.0f, kRow - 8.0f}, "");
}

// A slider under its caption; answers the value, and whether the player moved it.
bool Slider(float x, float& y, const std::string& caption, float& value, float low, float high) {
  Gui::Label({x, y, 200.0f, kRow}, caption);
  // y belongs to the caller, so caption and slider together push what follows down by 48.
  y += kRow;
  const float moved = Gui::HorizontalSlider({x, y, 180.0f, kRow}, value, low, high);
  y += kRow;
  if (moved == value) return false;
  value = moved;
  return true;
}

}  // namespace

void Manager::OnGUI() {
  if (!UseManager || engine::Cursor::lockState() == engine::CursorLockMode::Locked) return;
  // Fetched before the toolbar runs, so a row picked during this call reaches the panel on the
  // next one. It can be null, hence the tests below.
  const engine::Ref<Creature> creature = SelectedCreature();
  if (creature && CameraMode != kFreeCamera) {
    DrawCameraBar(*creature);
  } else {
    DrawToolbar();
  }
  if (ShowGUI && creature) DrawCreaturePanel(*creature);
  if (ShowFPS)
    Gui::Label({static_cast<float>(engine::Screen::width()) - 100.0f, 0.0f, 100.0f, kRow},
               fmt::format("Fps : {}", fps));
}

void Manager::DrawCameraBar(const Creature& creature) {
  Gui::Label({0.0f, 0.0f, 200.0f, kRow}, creature.sceneObject().name());
  const char* modes[] = {"Free", "Follow", "POV"};
  for (int mode = 0; mode < 3; ++mode) {
    // A fresh copy for each button keeps the green of the current mode off the others.
    engine::GuiStyle style = Gui::skin().button;
    if (mode == CameraMode) style.normal.textColor = engine::Color::Green();
    if (Gui::Button({200.0f + 80.0f * static_cast<float>(mode), 0.0f, 80.0f, kRow}, modes[mode], style)) {
      // The button's index is stored as the mode, so the captions must stay in the order of the
      // CameraMode values.
      CameraMode = mode;
    }
  }
}

void Manager::DrawToolbar() {
  // The answer is both the marked tab and the case drawn below; an index outside 0 to 3 leaves
  // just the bar.
  toolBarTab = Gui::Toolbar({0.0f, 0.0f, 400.0f, kRow}, toolBarTab, {"File", "Creatures", "Options", "Help"});
  switch (toolBarTab) {
    case 0:
      if (Gui::Button({0.0f, kRow, 100.0f, kRow}, "Reset")) {
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
      }
      if (Gui::Button({0.0f, 2.0f * kRow, 100.0f, kRow}, "Quit")) engine::Application::Quit();
      break;
    case 1:
      DrawCreatureList();
      break;
    case 2:
      DrawOptions();
      break;
    case 3:
      Gui::DrawTexture({0.0f, kRow, 512.0f, 512.0f}, helpscreen);
      break;
    default:
      break;
  }
}

void Manager::DrawCreatureList() {
  float y = kRow;
  Gui::Label({0.0f, y, 200.0f, kRow}, fmt::format("Creatures : {}", creaturesList.size()));
  y += kRow;
  const float shown = 10.0f * kRow;
  // Ten rows, 240 high, are in view, and 25 creatures make a content 600 high to scroll through.
  // The rows are placed from the content's own top, so they start at 0 and not at y.
  scroll = Gui::BeginScrollView({0.0f, y, 420.0f, shown}, scroll,
                                {0.0f, 0.0f, 400.0f, kRow * static_cast<float>(creaturesList.size())});
  for (std::size_t i = 0; i < creaturesList.size(); ++i) {
    const auto row = kRow * static_cast<float>(i);
    const engine::Ref<engine::SceneObject>& object = creaturesList[i];
    Gui::Label({0.0f, row, 30.0f, kRow}, std::to_string(i));
    // A null entry keeps its row under an empty caption, so the number shown still equals the
    // index the buttons use.
    if (Gui::Button({30.0f, row, 120.0f, kRow}, object ? object->name() : "")) selected = static_cast<int>(i);
    if (Gui::Button({150.0f, row, 50.0f, kRow}, "Edit")) {
      selected = static_cast<int>(i);
      ShowGUI = true;
    }
    if (Gui::Button({200.0f, row, 30.0f, kRow}, "X")) {
      DestroyCreature(i);
      // DestroyCreature may change the list being walked, and object refers into that list, so the
      // loop ends at once. The break still reaches EndScrollView, which must pair with
      // BeginScrollView.
      break;
    }
    if (const engine::Ref<Creature> creature = engine::ComponentOf<Creature>(object)) {
      // At 0.8 per point a full 100 is 80 wide.
      Gui::Box({240.0f, row + 4.0f, 0.8f * creature->Health, 6.0f}, "");
      Gui::Box({240.0f, row + 12.0f, 0.8f * creature->Nutrition, 6.0f}, "");
    }
  }
  Gui::EndScrollView();
  y += shown;
  if (addCreatureTab == kClosedBrowser) {
    if (Gui::Button({0.0f, y, 200.0f, kRow}, "Add a new creature")) addCreatureTab = kOpenBrowser;
    return;
  }
  for (std::size_t i = 0; i < CollectionList.size(); ++i) {
    const std::string name = CollectionList[i] ? CollectionList[i]->name() : "";
    if (Gui::Button({0.0f, y, 200.0f, kRow}, name)) SpawnCreature(i);
    y += kRow;
  }
  if (Gui::Button({0.0f, y, 200.0f, kRow}, "Close Browser")) addCreatureTab = kClosedBrowser;
}

void Manager::DrawOptions() {
  float y = kRow;
  // Captures y by reference and moves it a row per call, so the order of the calls below is the
  // order on screen.
  const auto toggle = [&](bool value, const char* text) {
    const bool now = Gui::Toggle({0.0f, y, 240.0f, kRow}, value, text);
    y += kRow;
    return now;
  };
  ShowGUI = toggle(ShowGUI, " Show GUI");
  ShowFPS = toggle(ShowFPS, " Show Fps");
  RealtimeGame = toggle(RealtimeGame, " Realtime Game");
  UseIK = toggle(UseIK, " Use IK");
  UseRaycast = toggle(UseRaycast, " Use Raycast");
  InvertYAxis = toggle(InvertYAxis, " Invert Y Axe");
  engine::Screen::fullScreen = toggle(engine::Screen::fullScreen, " Fullscreen");
  spawnAI = toggle(spawnAI, " Spawn with AI ");
  rndSkin = toggle(rndSkin, " Random skin");
  rndSize = toggle(rndSize, " Random size");
  auto span = static_cast<float>(rndSizeSpan);
  if (Slider(0.0f, y, fmt::format("Span : {}", rndSizeSpan), span, 1.0f, 10.0f)) {
    // The slider works on a float but the field is whole. Adding 0.5 before the cast rounds, so
    // 3.6 becomes 4.1 and then 4, which holds because the range is positive.
    rndSizeSpan = static_cast<int>(span + 0.5f);
  }
  rndSetting = toggle(rndSetting, " Random status settings");
  Slider(0.0f, y, "Sensivity", sensivity, 0.1f, 10.0f);
}

void Manager::DrawCreaturePanel(Creature& creature) {
  const float x = static_cast<float>(engine::Screen::width()) - 220.0f;
  float y = 2.0f * kRow;
  NeedBar(x, y, "Health : ", creature.Health);
  NeedBar(x, y += kRow, "Food : ", creature.Nutrition);
  NeedBar(x, y += kRow, "Water : ", creature.Hydration);
  NeedBar(x, y += kRow, "Stamina : ", creature.Stamina);
  y += kRow;
  const bool ai = Gui::Toggle({x, y, 200.0f, kRow}, creature.useAI, "A.I. : ");
  if (ai != creature.useAI) creature.SetAI(ai);
  y += kRow;
  const int body = static_cast<int>(creature.bodyTexture);
  const int eyes = static_cast<int>(creature.eyesTexture);
  Gui::Label({x, y, 120.0f, kRow}, fmt::format("Body Skin : {}", body));
  // Stepping down from 0 wraps to the last skin: (0 - 1) % 3 is -1 in C++, and adding 3 gives 2.
  // SetMaterials takes both skins, so the eyes are passed back unchanged.
  if (Gui::Button({x + 120.0f, y, 30.0f, kRow}, "<")) creature.SetMaterials(Wrapped(body, -1, kSkins), eyes);
  if (Gui::Button({x + 150.0f, y, 30.0f, kRow}, ">")) creature.SetMaterials(Wrapped(body, 1, kSkins), eyes);
  y += kRow;
  Gui::Label({x, y, 120.0f, kRow}, fmt::format("Eyes Skin : {}", eyes));
  if (Gui::Button({x + 120.0f, y, 30.0f, kRow}, "<")) creature.SetMaterials(body, Wrapped(eyes, -1, kEyes));
  if (Gui::Button({x + 150.0f, y, 30.0f, kRow}, ">")) creature.SetMaterials(body, Wrapped(eyes, 1, kEyes));
  y += kRow;
  // The slider moves this local copy, and a change goes out as a SetScale message instead of being
  // written to size here.
  float scale = creature.size;
  if (Slider(x, y, fmt::format("Scale : {:.2f}", scale), scale, 0.1f, 2.0f)) {
    creature.sceneObject().SendMessage("SetScale", scale);
  }
  // These three sliders write through references to the creature's own fields, so their results
  // can be ignored.
  Slider(x, y, fmt::format("Animation Speed : {:.2f}", creature.AnimSpeed), creature.AnimSpeed, 0.0f, 2.0f);
  Slider(x, y, fmt::format("Damages X{:.1f}", creature.DamageMultiplier), creature.DamageMultiplier, 1.0f, 10.0f);
  Slider(x, y, fmt::format("Armor X{:.1f}", creature.ArmorMultiplier), creature.ArmorMultiplier, 1.0f, 10.0f);
}
