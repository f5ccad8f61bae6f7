/*
 * Operates the manager's menu as a player would and checks what changes in the manager and its
 * creatures. The fixture sets up three creatures, a manager and a free cursor, then steps once so
 * that the GUI driver has records to search. Tests find a control by its text, or by its order
 * after a caption when several share a text, then press or set it and step so the menu can answer.
 * An order is an index into the current records, so it should be looked up again after a step that
 * redraws the menu.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/screen_resolution.h"
#include "engine/fx/screen.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/ui/gui_driver.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/manager.h"
#include "tests/runner/creatures/creature_scene.h"

namespace creatures_test {
namespace {

using engine::GuiControlKind;
using engine::GuiDriver;
using engine::Ref;
using engine::SceneObject;

// Keeps the manager and the creatures it listed at hand, so a test can compare what the menu shows
// with the state behind it.
class ManagerMenuTest : public CreatureTest {
 protected:
  // The order matters here. The creatures exist before the manager because it lists them as it
  // wakes, and the cursor is freed after that because a manager with `UseManager` on locks it on
  // waking. The closing step draws the first menu.
  ManagerMenuTest() {
    engine::ScreenResolution::Set({1280, 720, 60});
    for (const char* name : {"First", "Second", "Third"}) creatures.push_back(&AddCreature(name, {0.0f, 0.0f, 5.0f}));
    manager = &AddManager([](Manager& m) { m.UseManager = true; });
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    runtime.Step();
  }

  // The order of the first control of `kind` drawn after the first record whose text begins
  // with `caption`.
  static std::optional<std::size_t> After(std::string_view caption, GuiControlKind kind, std::string_view text = {}) {
    const std::vector<engine::GuiRecord>& records = GuiDriver::records();
    std::size_t i = 0;
    while (i < records.size() && !records[i].text.starts_with(caption)) ++i;
    // The search starts one past the caption, so the caption's own record is never returned. If no
    // record has the caption, `i` is already at the end, the loop does not run and the result is
    // empty.
    for (++i; i < records.size(); ++i) {
      // An empty `text` accepts any control of the kind, which suits sliders, as they are found by
      // the caption before them.
      if (records[i].kind == kind && (text.empty() || records[i].text == text)) return i;
    }
    return std::nullopt;
  }
  // Presses a control, lets the pass that answers it run, then the pass that shows the result.
  void Press(std::string_view text) {
    ASSERT_TRUE(GuiDriver::Press(text)) << text;
    runtime.StepFrames(2);
  }
  // Needed where a text is not unique, such as the ">" buttons of the body and eyes skins. An
  // empty order fails the assertion and leaves this helper, but the calling test carries on.
  void PressAt(std::optional<std::size_t> order) {
    ASSERT_TRUE(order);
    ASSERT_TRUE(GuiDriver::PressAt(*order));
    runtime.StepFrames(2);
  }
  // Takes the same optional order as `PressAt`, so the result of `After` can be passed straight in
  // and a missing slider is reported as a failure.
  void Set(std::optional<std::size_t> order, float value) {
    ASSERT_TRUE(order);
    ASSERT_TRUE(GuiDriver::SetValue(*order, value));
    runtime.StepFrames(2);
  }
  // The tabs appear only once "Free" has replaced the camera bar with the toolbar, so the two
  // presses can't be swapped. It also leaves the manager in free camera mode.
  void OpenTab(std::string_view tab) {
    Press("Free");
    Press(tab);
  }

  // Holds the creatures in the order they were added, so `creatures[0]` is the one named "First".
  // The pointers do not own them; one removed through the menu must not be used afterwards.
  std::vector<TestSpecies*> creatures;
  Manager* manager = nullptr;
};

// The same menu is checked with the cursor free and then locked, so the empty record list is due
// to the lock and not to a menu that was never drawn.
TEST_F(ManagerMenuTest, TheMenuShowsOnlyWhileTheCursorIsFree) {
  EXPECT_TRUE(GuiDriver::Find("Follow"));
  EXPECT_TRUE(GuiDriver::Find("Health : 99"));
  engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
  runtime.Step();
  EXPECT_TRUE(GuiDriver::records().empty());
}

TEST_F(ManagerMenuTest, TheCameraBarSwitchesModesAndTheToolbarReplacesIt) {
  EXPECT_TRUE(GuiDriver::Find("First"));
  // Green text marks the current mode, and "Follow" has it before anything is pressed.
  EXPECT_EQ(GuiDriver::Find("Follow")->style.normal.textColor, engine::Color::Green());
  Press("POV");
  EXPECT_EQ(manager->CameraMode, Manager::kPointOfView);
  Press("Free");
  EXPECT_EQ(manager->CameraMode, Manager::kFreeCamera);
  EXPECT_FALSE(GuiDriver::Find("POV"));
  EXPECT_TRUE(GuiDriver::Find("Options"));
}

// Follows a spawn from the browser to the list, the selection and the creature's looks.
TEST_F(ManagerMenuTest, TheBrowserSpawnsATemplateWithARandomSkinAndSize) {
  // This creature only lends its skins to the template. It is added after the manager woke and is
  // not listed, hence the count of 3 below.
  TestSpecies& model = AddCreature("Model", {0.0f, 0.0f, 0.0f});
  const Ref<SceneObject> raptor = engine::CreateTemplate("Raptor", [&](SceneObject& root) {
    root.SetTag(Creature::kTag);
    engine::CreateObject("Rex", root.transform());
    root.AddComponent<TestSpecies>().skin = model.skin;
  });
  manager->CollectionList = {raptor};
  manager->spawnAI = true;
  manager->rndSkin = manager->rndSize = true;
  manager->rndSizeSpan = 2;
  OpenTab("Creatures");
  EXPECT_TRUE(GuiDriver::Find("Creatures : 3"));
  Press("Add a new creature");

  // `same` repeats the manager's draws from an equal seed. Its calls must keep the spawn's order
  // and ranges: body, eyes, then size. Seeding comes right before the press so that earlier draws
  // don't shift the sequence. A span of 2 gives a size of 0.5 plus or minus 0.2, so between 0.3
  // and 0.7.
  engine::Random::Seed(3);
  engine::RandomSource same(3);
  const int body = same.Range(0, 3);
  const int eyes = same.Range(0, 16);
  const float scale = 0.5f + same.Range(-0.2f, 0.2f);
  Press("Raptor");
  ASSERT_EQ(manager->creaturesList.size(), 4u);
  EXPECT_EQ(manager->selected, 3);
  const Ref<Creature> spawned = manager->SelectedCreature();
  EXPECT_EQ(spawned->sceneObject().name(), "Raptor");
  EXPECT_EQ(static_cast<int>(spawned->bodyTexture), body);
  EXPECT_EQ(static_cast<int>(spawned->eyesTexture), eyes);
  EXPECT_FLOAT_EQ(spawned->size, scale);
  EXPECT_TRUE(GuiDriver::Find("Creatures : 4"));
  Press("Close Browser");
  EXPECT_TRUE(GuiDriver::Find("Add a new creature"));
}

// Removing the last creature while it is selected is the case where the selection would point past
// the end; it has to fall back from 2 to 1.
TEST_F(ManagerMenuTest, TheListsXRemovesACreatureAndKeepsTheSelectionValid) {
  manager->selected = 2;
  OpenTab("Creatures");
  std::vector<std::size_t> removers;
  // Each listed creature has its own "X", so the third one found belongs to the third creature.
  for (std::size_t i = 0; i < GuiDriver::records().size(); ++i) {
    if (GuiDriver::records()[i].text == "X") removers.push_back(i);
  }
  ASSERT_EQ(removers.size(), 3u);
  // The handle is taken while the creature still exists; it turns false once the object is
  // destroyed, which is how the removal is proved.
  const Ref<SceneObject> last = creatures[2]->sceneObject();
  PressAt(removers[2]);
  EXPECT_EQ(manager->selected, 1);
  EXPECT_EQ(manager->creaturesList.size(), 2u);
  runtime.Step();
  EXPECT_FALSE(last);
  EXPECT_TRUE(GuiDriver::Find("Creatures : 2"));
  EXPECT_FALSE(GuiDriver::Find("Third"));
  // The name selects, Edit selects and shows the panel.
  manager->ShowGUI = false;
  Press("First");
  EXPECT_EQ(manager->selected, 0);
  // Both remaining rows have an "Edit" button, so the search starts at the name "Second" to get
  // the right one.
  PressAt(After("Second", GuiControlKind::Button, "Edit"));
  EXPECT_EQ(manager->selected, 1);
  EXPECT_TRUE(manager->ShowGUI);
}

// The controls act on the selected creature, which is the first one here as no test step has
// changed the selection.
TEST_F(ManagerMenuTest, ThePanelsControlsSwitchTheAIAndChangeSkinsAndScale) {
  TestSpecies& first = *creatures[0];
  // A target and a running count are set beforehand, so that the checks below show that switching
  // the AI off clears them.
  first.targetObject = first.sceneObject();
  first.behaviorCount = 40;
  ASSERT_TRUE(GuiDriver::SetToggle("A.I. : ", false));
  runtime.Step();
  EXPECT_FALSE(first.useAI);
  EXPECT_FALSE(first.targetObject);
  EXPECT_EQ(first.behaviorCount, 0);

  // The skins wrap round at both ends. One press forward gives SkinB, and two back from there pass
  // the first skin and land on SkinC. For the eyes, one press back from Type0 gives Type15 and one
  // forward returns to Type0.
  PressAt(After("Body Skin : ", GuiControlKind::Button, ">"));
  EXPECT_EQ(first.bodyTexture, Creature::Skin::SkinB);
  EXPECT_EQ(first.rend[0]->materials()[0]->mainTexture(), "SkinB");
  PressAt(After("Body Skin : ", GuiControlKind::Button, "<"));
  PressAt(After("Body Skin : ", GuiControlKind::Button, "<"));
  EXPECT_EQ(first.bodyTexture, Creature::Skin::SkinC);
  PressAt(After("Eyes Skin : ", GuiControlKind::Button, "<"));
  EXPECT_EQ(first.eyesTexture, Creature::Eyes::Type15);
  PressAt(After("Eyes Skin : ", GuiControlKind::Button, ">"));
  EXPECT_EQ(first.eyesTexture, Creature::Eyes::Type0);

  // The slider must change both the stored size and the transform's scale, since a change to only
  // one would leave the creature's look and its data apart.
  Set(After("Scale : ", GuiControlKind::HorizontalSlider), 0.8f);
  EXPECT_FLOAT_EQ(first.size, 0.8f);
  EXPECT_FLOAT_EQ(first.transform().localScale().y, 0.8f);
  Set(After("Animation Speed : ", GuiControlKind::HorizontalSlider), 0.0f);
  EXPECT_FLOAT_EQ(first.AnimSpeed, 0.0f);
  Set(After("Damages X", GuiControlKind::HorizontalSlider), 4.0f);
  EXPECT_FLOAT_EQ(first.DamageMultiplier, 4.0f);
}

// Covers the toggles and sliders that write to the manager, and the one that writes to the
// engine's screen instead. The toggle captions begin with a space, which is part of the text
// looked up.
TEST_F(ManagerMenuTest, OptionsSwitchTheManagersSettings) {
  OpenTab("Options");
  ASSERT_TRUE(GuiDriver::SetToggle(" Realtime Game", true));
  runtime.Step();
  ASSERT_TRUE(GuiDriver::SetToggle(" Fullscreen", false));
  runtime.Step();
  ASSERT_TRUE(GuiDriver::SetToggle(" Random size", true));
  runtime.Step();
  // The slider works in floats while `rndSizeSpan` is compared as a whole number, so 4.0 has to
  // arrive as 4.
  Set(After("Span : ", GuiControlKind::HorizontalSlider), 4.0f);
  Set(After("Sensivity", GuiControlKind::HorizontalSlider), 5.0f);
  EXPECT_TRUE(manager->RealtimeGame);
  EXPECT_FALSE(engine::Screen::fullScreen);
  EXPECT_TRUE(manager->rndSize);
  EXPECT_EQ(manager->rndSizeSpan, 4);
  EXPECT_FLOAT_EQ(manager->sensivity, 5.0f);
}

// Quitting is only recorded by the runtime, so the test can go on and read it.
TEST_F(ManagerMenuTest, FileQuitEndsTheApplication) {
  OpenTab("File");
  Press("Quit");
  EXPECT_TRUE(runtime.hasQuit());
}

}  // namespace
}  // namespace creatures_test
