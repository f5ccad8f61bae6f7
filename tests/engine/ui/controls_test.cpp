/*
 * Builds one control or a small set on the fixture's canvas, drives it by simulated input or by
 * direct setter calls, and checks what it reports and shows. Listeners append to a local counter
 * or list, or to the fixture's shared events list, and a test compares that record with the exact
 * sequence it expects. Listeners added after the setup calls keep those calls out of the record.
 * Input fed by hand takes effect in the runtime step that follows it, so the two must stay in that
 * order.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ControlsTest : public UiFixture {};

TEST_F(ControlsTest, ButtonFiresOnlyWhileInteractable) {
  enum class Block { None, Interactable, CanvasGroup, Inactive };
  for (Block block : {Block::None, Block::Interactable, Block::CanvasGroup, Block::Inactive}) {
    SceneObject& object = Panel("Button", canvas, {0, 0, 100, 100});
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    if (block == Block::Interactable) button.SetInteractable(false);
    if (block == Block::CanvasGroup) object.AddComponent<CanvasGroup>().interactable = false;
    // This disables the button component while its object stays active, unlike the deactivation at
    // the end of the loop.
    if (block == Block::Inactive) button.SetEnabled(false);

    // Three routes lead to onClick: a pointer click, a click sent through the event system, and
    // the Submit button while the object is selected. An open button therefore counts 3, and a
    // blocked one must refuse them all.
    ClickAt({50, 50});
    EventSystem::current()->Click(Ref<SceneObject>(object));
    EventSystem::current()->SetSelectedGameObject(Ref<SceneObject>(object));
    Input::Feed().PressButton("Submit");
    runtime.Step();
    // Without the release, Submit would still be held in the next round and would not count as a
    // new press.
    Input::Feed().ReleaseButton("Submit");

    EXPECT_EQ(clicks, block == Block::None ? 3 : 0) << "case " << static_cast<int>(block);
    // The next round puts its button on the same spot, so this one has to be out of the way.
    object.SetActive(false);
  }
}

TEST_F(ControlsTest, ButtonLooksFollowTheStateInRealTime) {
  SceneObject& object = Panel("Button", canvas, {0, 0, 100, 100});
  auto& button = object.AddComponent<Button>();
  button.colors.highlightedColor = Color(0.5f, 0.5f, 0.5f, 1);
  button.colors.colorMultiplier = 2;
  button.colors.fadeDuration = 0.1f;
  Graphic& image = *button.targetGraphic;
  EXPECT_EQ(image.tint(), Color::White());

  Time::SetTimeScale(0);  // transitions run on real time
  MovePointer({50, 50});
  runtime.StepFrames(7);  // just over the 0.1 s fade
  // The multiplier applies to alpha as well and the result is not cut at 1: 0.5 x 2 gives 1 for
  // the colour channels, 1 x 2 gives an alpha of 2.
  EXPECT_EQ(image.tint(), Color(1, 1, 1, 2)) << "highlighted colour times the multiplier";
  EXPECT_EQ(image.color, Color::White()) << "the element's own colour is left alone";

  button.SetInteractable(false);
  runtime.StepFrames(7);
  EXPECT_EQ(image.tint(), button.colors.disabledColor * 2.0f);
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Disabled);
}

TEST_F(ControlsTest, SubmittedButtonShowsPressedThenReturnsWhileTimeIsStopped) {
  SceneObject& object = Panel("Button", canvas, {0, 0, 100, 100});
  auto& button = object.AddComponent<Button>();
  // With no fade the selected tint is reached at once, so the value read below is the final one
  // and not a colour midway. The real fade time is set afterwards.
  button.colors.fadeDuration = 0;
  Time::SetTimeScale(0);
  runtime.Step();
  EventSystem::current()->SetSelectedGameObject(Ref<SceneObject>(object));
  const Color selected = button.targetGraphic->tint();

  button.colors.fadeDuration = 0.25f;
  BaseEventData submit;
  // The handler is called directly, so the selection stays as it is and the button has the
  // selected look to return to.
  button.OnSubmit(submit);
  runtime.StepFrames(14);  // the pressed look fades in over 0.25 s and is held that long
  EXPECT_NE(button.targetGraphic->tint(), selected);
  // 34 frames have now run since the submit, enough for the hold to end and the tint to fade back
  // although the time scale is 0.
  runtime.StepFrames(20);
  EXPECT_EQ(button.targetGraphic->tint(), selected);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
  auto& group = Element("Group", canvas, {0, 0, 800, 600}).AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    SceneObject& object = Panel("Toggle" + std::to_string(i), canvas, {i * 100.0f, 0, 100, 100});
    auto& toggle = object.AddComponent<Toggle>();
    // The starting state is set silently and the listener is added last, so the events hold just
    // what the clicks and setters below cause.
    toggle.SetIsOnWithoutNotify(i == 0);
    toggle.SetGroup(Ref<ToggleGroup>(group));
    toggle.onValueChanged.AddListener(
        [this, i](bool on) { events.push_back(std::to_string(i) + (on ? " on" : " off")); });
    toggles.push_back(&toggle);
  }
  runtime.Step();

  ClickAt({50, 50});  // the one that is on
  EXPECT_TRUE(toggles[0]->isOn()) << "the last toggle on cannot be switched off";
  EXPECT_THAT(events, IsEmpty());

  ClickAt({150, 50});
  // The toggle that loses its place reports before the one that takes it.
  EXPECT_THAT(events, ElementsAre("0 off", "1 on"));
  EXPECT_EQ(group.ActiveToggles().size(), 1u);

  // The rule holds for a call from code as well as for a click: the request is dropped and toggle
  // 1 stays on.
  toggles[1]->SetIsOn(false);
  EXPECT_TRUE(toggles[1]->isOn());

  group.allowSwitchOff = true;
  // The same call now succeeds and leaves the group with nothing on.
  toggles[1]->SetIsOn(false);
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ControlsTest, ToggleGroupStartsWithOneOn) {
  auto& group = Element("Group", canvas, {0, 0, 800, 600}).AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 2; ++i) {
    auto& toggle = Panel("Toggle", canvas, {0, 0, 10, 10}).AddComponent<Toggle>();
    // Both are off when they join. By the end of the first frame the group has turned the first
    // one on, since switching off is not allowed by default.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetGroup(Ref<ToggleGroup>(group));
    toggles.push_back(&toggle);
  }
  runtime.Step();
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_FALSE(toggles[1]->isOn());
}

TEST_F(ControlsTest, SliderClampsAndRaisesValueChangedOnlyOnChange) {
  auto& slider = Panel("Slider", canvas, {100, 0, 200, 20}).AddComponent<Slider>();
  std::vector<float> changes;
  slider.onValueChanged.AddListener([&](float value) { changes.push_back(value); });
  slider.SetMinValue(1);
  slider.SetMaxValue(5);

  // 9 is clamped to the maximum 5 and reported once; the second 9 and the 5 that follow change
  // nothing.
  slider.SetValue(9);
  slider.SetValue(9);
  slider.SetValue(5);
  // The silent setter really moves the value to 2, so the next SetValue(2) finds no change to
  // report.
  slider.SetValueWithoutNotify(2);
  slider.SetValue(2);
  slider.SetWholeNumbers(true);
  // With whole numbers on, 3.4 and 3.2 both round to 3, which gives a single report.
  slider.SetValue(3.4f);
  slider.SetValue(3.2f);
  EXPECT_THAT(changes, ElementsAre(1.0f, 5.0f, 3.0f)) << "raising the minimum moved 0 to 1";
  // The value 3 lies at (3 - 1) / (5 - 1) = 0.5 of the range.
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);

  changes.clear();
  // The track runs from x = 100 to 300, so 250 is at 0.75 and the value becomes 1 + 0.75 x 4 = 4.
  ClickAt({250, 10});  // three quarters along the track
  EXPECT_THAT(changes, ElementsAre(4.0f));
}

TEST_F(ControlsTest, SliderFollowsAPointerDrag) {
  auto& slider = Panel("Slider", canvas, {0, 0, 100, 20}).AddComponent<Slider>();
  slider.direction = RangeControl::Direction::RightToLeft;
  Input::Feed().SetPointer({10, 10});
  Input::Feed().PressMouseButton(0);
  runtime.Step();
  // Measured from the right end, x = 10 on a track 100 wide gives 1 - 0.1 = 0.9 in the default
  // range of 0 to 1. The press alone sets the value, before the pointer moves.
  EXPECT_FLOAT_EQ(slider.value(), 0.9f);
  MovePointer({40, 10});
  EXPECT_FLOAT_EQ(slider.value(), 0.6f);
  // The drag goes on after the pointer has left the track, and the value stops at the end of the
  // range.
  MovePointer({-300, 10});
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}

TEST_F(ControlsTest, DropdownValueStaysWithinItsOptions) {
  SceneObject& object = Panel("Dropdown", canvas, {0, 0, 100, 20});
  auto& dropdown = object.AddComponent<Dropdown>();
  auto& caption = Panel("Caption", object, {0, 0, 100, 20}).AddComponent<Text>();
  dropdown.captionText = Ref<Text>(caption);
  std::vector<int> changes;
  dropdown.onValueChanged.AddListener([&](int value) { changes.push_back(value); });

  dropdown.SetValue(3);
  EXPECT_EQ(dropdown.value(), 0) << "no options yet";
  dropdown.AddOptions({"Low", "Medium", "High"});
  // 7 is pulled back to the last index, 2, and reported. The following SetValue(2) is then no
  // change, which leaves 2 and 1 in the list.
  dropdown.SetValue(7);
  dropdown.SetValue(2);
  dropdown.SetValue(1);
  // No listener is told, but the caption is still brought up to date.
  dropdown.SetValueWithoutNotify(0);
  EXPECT_THAT(changes, ElementsAre(2, 1));
  EXPECT_EQ(caption.text, "Low");

  ClickAt({50, 10});
  EXPECT_TRUE(dropdown.isExpanded());
}

TEST_F(ControlsTest, RefreshAfterEditingTheOptionsDirectlyKeepsTheValueWithinThem) {
  SceneObject& object = Panel("Dropdown", canvas, {0, 0, 100, 20});
  auto& dropdown = object.AddComponent<RichTextDropdown>();
  auto& caption = Panel("Caption", object, {0, 0, 100, 20}).AddComponent<RichTextLabel>();
  dropdown.captionText = Ref<RichTextLabel>(caption);
  dropdown.AddOptions({"Low", "Medium", "High"});
  dropdown.SetValue(2);
  int changes = 0;
  dropdown.onValueChanged.AddListener([&](int) { ++changes; });

  // Editing the vector bypasses the dropdown, so the value 2 points past the two remaining options
  // until the refresh pulls it back to 1.
  dropdown.options.pop_back();
  dropdown.RefreshShownValue();
  EXPECT_EQ(dropdown.value(), 1);
  EXPECT_EQ(caption.text, "Medium");
  // With no options left the value falls back to 0, which is no valid index here, and the caption
  // is emptied.
  dropdown.options.clear();
  dropdown.RefreshShownValue();
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(caption.text, "");
  EXPECT_EQ(changes, 0) << "as ClearOptions, a refresh does not notify";
}

TEST_F(ControlsTest, RichTextKindsAreNotTakenForPlainOnes) {
  SceneObject& rich = Panel("Rich", canvas, {0, 0, 10, 10});
  rich.AddComponent<RichTextInputField>();
  rich.AddComponent<RichTextDropdown>();
  rich.AddComponent<RichTextLabel>();
  EXPECT_FALSE(rich.GetComponent<InputField>());
  EXPECT_FALSE(rich.GetComponent<Dropdown>());
  EXPECT_FALSE(rich.GetComponent<Text>());
  // The shared base type does find the rich text field, so code that accepts either kind should
  // look for the base.
  EXPECT_TRUE(rich.GetComponent<InputFieldControl>());

  // The reference has a base type, yet IsExactly and kindName answer for the object's actual
  // class.
  const Ref<Selectable> field = rich.GetComponent<InputFieldControl>();
  EXPECT_TRUE(field->IsExactly<RichTextInputField>());
  EXPECT_FALSE(field->IsExactly<InputField>());
  EXPECT_EQ(field->kindName(), "RichTextInputField");
}

TEST_F(ControlsTest, InputFieldLimitsTextAndReportsEdits) {
  SceneObject& object = Panel("Name", canvas, {0, 0, 200, 30});
  auto& field = object.AddComponent<InputField>();
  auto& label = Panel("Label", object, {0, 0, 200, 30}).AddComponent<Text>();
  field.textComponent = Ref<Text>(label);
  field.onValueChanged.AddListener([&](std::string text) { events.push_back("changed " + text); });
  field.onEndEdit.AddListener([&](std::string text) { events.push_back("end " + text); });
  field.onSubmit.AddListener([&](std::string text) { events.push_back("submit " + text); });

  // The limit cuts "Jackpot" to "Jack". For the symbols below it counts UTF-16 code units: three
  // of them need 6, so two, which need 4, are kept whole.
  field.SetCharacterLimit(4);
  field.SetText("Jackpot");
  field.SetText("Jack");                                              // already the cut text
  field.SetText("\xF0\x9F\x8E\xB0\xF0\x9F\x8E\xB0\xF0\x9F\x8E\xB0");  // three slot machines
  EXPECT_EQ(label.text, "\xF0\x9F\x8E\xB0\xF0\x9F\x8E\xB0") << "each counts two code units";

  EventSystem& system = EventSystem::EnsureCurrent();
  system.SetSelectedGameObject(Ref<SceneObject>(object));
  EXPECT_TRUE(field.isFocused());
  // Submitting reports the submit first, then the end of the edit, and gives up the focus.
  system.Submit();
  EXPECT_FALSE(field.isFocused());
  system.SetSelectedGameObject({});  // no longer focused: no second end of edit
  EXPECT_THAT(events, ElementsAre("changed Jack", "changed \xF0\x9F\x8E\xB0\xF0\x9F\x8E\xB0",
                                  "submit \xF0\x9F\x8E\xB0\xF0\x9F\x8E\xB0", "end \xF0\x9F\x8E\xB0\xF0\x9F\x8E\xB0"));
}

}  // namespace
}  // namespace engine::testing
