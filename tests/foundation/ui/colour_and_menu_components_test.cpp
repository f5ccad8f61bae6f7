// The UI colour, layout, menu and percentage components.
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/settings/game_setting_control.h"
#include "foundation/ui/button_color_followers.h"
#include "foundation/ui/layout_element_autosize.h"
#include "foundation/ui/menu_button.h"
#include "foundation/ui/progress_displays.h"
#include "foundation/ui/replace_text_in_rich_text.h"
#include "foundation/ui/slider_value_display.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using engine::Color;

const Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
// The disabled colour in these tests. It differs from the normal green in hue and in alpha, so
// both the alpha-only and the full-colour modes show which state is in use.
const Color kHalfRed(1.0f, 0.0f, 0.0f, 0.5f);

class ColourComponentsTest : public FoundationTest {
 protected:
  engine::Button& MakeButton() {
    auto& button = engine::CreateObject("Button").AddComponent<engine::Button>();
    button.colors.normalColor = Color(0.0f, 1.0f, 0.0f, 0.75f);
    button.colors.disabledColor = kHalfRed;
    return button;
  }
};

TEST_F(ColourComponentsTest, GraphicsFollowTheButtonStateOrAnotherGraphicFrameByFrame) {
  engine::Button& button = MakeButton();
  // Alpha only keeps the label's red, green and blue and takes the button's alpha. Blending adds
  // the button's colour to the label's start colour without a limit at 1: green 0.4 + 1.0 gives
  // 1.4 and alpha 1.0 + 0.75 gives 1.75. With neither flag the button's colour replaces the
  // label's.
  const struct {
    const char* name;
    bool alphaOnly;
    bool blendColors;
    Color interactable;
    Color disabled;
  } cases[] = {
      {"alpha only", true, false, Color(0.2f, 0.4f, 0.6f, 0.75f), Color(0.2f, 0.4f, 0.6f, 0.5f)},
      {"blended", false, true, Color(0.2f, 1.4f, 0.6f, 1.75f), Color(1.2f, 0.4f, 0.6f, 1.5f)},
      {"state colour", false, false, Color(0.0f, 1.0f, 0.0f, 0.75f), kHalfRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    button.SetInteractable(true);
    engine::SceneObject& object = engine::CreateObject("Label");
    // The label's colour, the source button and the flags have to be in place when the follower
    // starts, since it works from the colour the label has at that time.
    object.SetActive(false);
    auto& label = object.AddComponent<engine::Text>();
    label.color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    auto& follower = object.AddComponent<GraphicUseButtonColor>();
    follower.sourceButton = button;
    follower.alphaOnly = c.alphaOnly;
    follower.blendColors = c.blendColors;
    object.SetActive(true);
    runtime.Step();
    EXPECT_EQ(label.color, c.interactable);
    // A second frame in the same state catches a follower that adds to the label's current colour
    // instead of its start colour: green would go from 1.4 to 2.4.
    runtime.Step();
    EXPECT_EQ(label.color, c.interactable) << "the same each frame";
    button.SetInteractable(false);
    runtime.Step();
    EXPECT_EQ(label.color, c.disabled);
  }

  // A graphic brighter than white starts from white.
  engine::SceneObject& bright = engine::CreateObject("Bright");
  bright.SetActive(false);
  auto& glow = bright.AddComponent<engine::Image>();
  glow.color = Color(2.0f, 1.0f, 1.0f, 1.0f);
  // The flags keep their defaults, which take only the alpha. The button is still not interactable
  // after the last case, so that alpha is the 0.5 of the disabled colour.
  bright.AddComponent<GraphicUseButtonColor>().sourceButton = button;
  bright.SetActive(true);
  runtime.Step();
  EXPECT_EQ(glow.color, Color(1.0f, 1.0f, 1.0f, 0.5f));
}

TEST_F(ColourComponentsTest, AGraphicFollowsAnotherWithItsStartColour) {
  auto& source = engine::CreateObject("Source").AddComponent<engine::Image>();
  source.color = Color(0.25f, 0.5f, 0.0f, 0.5f);
  engine::SceneObject& object = engine::CreateObject("Target");
  object.SetActive(false);
  auto& target = object.AddComponent<engine::Image>();
  auto& follower = object.AddComponent<GraphicUseGraphicColor>();
  follower.sourceGraphic = source;
  object.SetActive(true);
  // The start colour is already stored on activation, before the first frame writes to the target.
  EXPECT_EQ(follower.startColor, Color::White());
  runtime.StepFrames(2);
  EXPECT_EQ(target.color, Color(1.25f, 1.5f, 1.0f, 1.5f)) << "white plus the source, not added up frame by frame";
  // The flags can change while the component runs. The result is built from the stored start
  // colour again, so the blended values above 1 do not linger.
  follower.blendColors = false;
  follower.alphaOnly = true;
  runtime.Step();
  EXPECT_EQ(target.color, Color(1.0f, 1.0f, 1.0f, 0.5f));

  // Left unset on an object with a graphic, source and target are that graphic.
  engine::SceneObject& alone = engine::CreateObject("Alone");
  alone.SetActive(false);
  auto& own = alone.AddComponent<engine::Image>();
  auto& self = alone.AddComponent<GraphicUseGraphicColor>();
  alone.SetActive(true);
  EXPECT_EQ(self.sourceGraphic.get(), &own);
  EXPECT_EQ(self.targetGraphic.get(), &own);
}

TEST_F(ColourComponentsTest, ImagesTakeTheirColourFromTheirFillOrAButtonAndOnRequest) {
  engine::SceneObject& object = engine::CreateObject("Bar");
  object.SetActive(false);
  auto& image = object.AddComponent<engine::Image>();
  auto& gradient = object.AddComponent<ImageFillGradient>();
  gradient.gradient = engine::Gradient({{Color::Black(), 0.0f}, {Color::White(), 1.0f}}, {{1.0f, 0.0f}});
  object.SetActive(true);
  // The fill amount is the position on the gradient. From black to white, a fill of 0.25 gives
  // 0.25 in red, green and blue, while the single alpha key holds the alpha at 1 throughout.
  for (const float fill : {1.0f, 0.25f, 0.0f}) {
    image.SetFillAmount(fill);
    runtime.Step();
    EXPECT_EQ(image.color, Color(fill, fill, fill, 1.0f)) << fill;
  }

  engine::Button& button = MakeButton();
  engine::SceneObject& icon = engine::CreateObject("Icon");
  icon.SetActive(false);
  auto& iconImage = icon.AddComponent<engine::Image>();
  icon.AddComponent<ImageUseButtonColor>().sourceButton = button;
  auto& setter = icon.AddComponent<SetImageColor>();
  icon.SetActive(true);
  runtime.Step();
  EXPECT_EQ(iconImage.color, button.colors.normalColor);
  button.SetInteractable(false);
  runtime.Step();
  EXPECT_EQ(iconImage.color, kHalfRed);
  // The follower would write the button's colour again in the next frame, so it is switched off
  // before the setter is tried. SetColor acts at once, without a frame, and its colour is red
  // unless set otherwise.
  icon.GetComponent<ImageUseButtonColor>()->SetEnabled(false);
  setter.SetColor();
  EXPECT_EQ(iconImage.color, Color::Red());
}

TEST_F(ColourComponentsTest, PercentDisplaysFollowTheFillOrTheSlider) {
  engine::SceneObject& bar = engine::CreateObject("Bar");
  auto& image = bar.AddComponent<engine::Image>();
  engine::SceneObject& rich = engine::CreateObject("Rich");
  rich.SetActive(false);
  auto& richLabel = rich.AddComponent<engine::RichTextLabel>();
  rich.AddComponent<ValueToPercent>().m_ProgressBarImage = image;
  rich.SetActive(true);
  engine::SceneObject& plain = engine::CreateObject("Plain");
  plain.SetActive(false);
  auto& plainLabel = plain.AddComponent<engine::Text>();
  auto& whole = plain.AddComponent<ValueToPercentText>();
  whole.progressBarImage = image;
  plain.SetActive(true);
  // Both displays multiply the fill by 100, but the plain one cuts off the fraction: 0.999 reads
  // 99.9 in one and 99, not 100, in the other.
  const struct {
    float fill;
    const char* general;
    const char* truncated;
  } cases[] = {{0.5f, "50", "50"}, {0.333f, "33.3", "33"}, {0.999f, "99.9", "99"}};
  for (const auto& c : cases) {
    image.SetFillAmount(c.fill);
    runtime.Step();
    EXPECT_EQ(richLabel.text, c.general);
    EXPECT_EQ(plainLabel.text, c.truncated);
  }

  auto& slider = engine::CreateObject("Slider").AddComponent<engine::Slider>();
  // The image is taken away so that the slider is the one source left to read.
  whole.progressBarImage = nullptr;
  whole.progressBarSlider = slider;
  // The quotes make the percent sign plain text in the format. The value 0.257 becomes 25.7 and is
  // cut to 25, where rounding would show 26.
  whole.formatString = "0'%'";
  slider.SetValue(0.257f);
  runtime.Step();
  EXPECT_EQ(plainLabel.text, "25%");
}

TEST_F(ColourComponentsTest, AProgressSliderShowsItsFillOnlyAboveZero) {
  engine::SceneObject& object = engine::CreateObject("Progress");
  object.SetActive(false);
  auto& slider = object.AddComponent<engine::Slider>();
  auto& progress = object.AddComponent<ProgressSlider>();
  auto& fill = engine::CreateObject("Fill").AddComponent<engine::Image>();
  progress.sliderFill = fill;
  object.SetActive(true);
  // Going back to 0 after 0.01 checks that the fill is hidden again, not just hidden at the start.
  for (const float value : {0.0f, 0.01f, 0.0f, 1.0f}) {
    slider.SetValue(value);
    runtime.Step();
    EXPECT_EQ(fill.enabled(), value > 0.0f) << value;
  }
}

TEST_F(ColourComponentsTest, PlaceholdersAreFilledInIndexOrderOnce) {
  // Entries are put in one index after another over the whole text, so inserted text can be
  // replaced by a later entry: "{0} and {0}" becomes "{1} and {1}" and then "x and x". An entry
  // that contains its own index is not expanded again, and a placeholder without an entry stays.
  const struct {
    const char* text;
    std::vector<std::string> entries;
    const char* filled;
  } cases[] = {
      {"Win {0} credits in {1} spins", {"100", "5"}, "Win 100 credits in 5 spins"},
      {"No placeholders", {"100"}, "No placeholders"},
      {"{0} and {0}", {"{1}", "x"}, "x and x"},
      {"{1}{0}", {"{0}"}, "{1}{0}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FillPlaceholders(c.text, c.entries), c.filled);
  }
  engine::SceneObject& object = engine::CreateObject("Label");
  object.SetActive(false);
  object.AddComponent<engine::RichTextLabel>().text = "Win {0}";
  // The replacement contains the placeholder it fills, so a second run would add another 0. Two
  // frames that still end in "Win {0}0" show that the text is filled once.
  object.AddComponent<ReplaceTextInRichText>().replacements = {"{0}0"};
  object.SetActive(true);
  runtime.StepFrames(2);
  EXPECT_EQ(object.GetComponent<engine::RichTextLabel>()->text, "Win {0}0");
}

TEST_F(ColourComponentsTest, AutosizedElementsTakeTheBarsHeight) {
  engine::SceneObject& bar = engine::CreateObject("Bar");
  // The bar's width and height differ widely, so a minimum height of 100 can only have come from
  // the height.
  bar.AddComponent<engine::RectTransform>().sizeDelta = {400.0f, 100.0f};
  bar.AddComponent<engine::HorizontalLayoutGroup>();
  engine::SceneObject& element = engine::CreateObject("Element", bar.transform());
  auto& rect = element.AddComponent<engine::RectTransform>();
  auto& layout = element.AddComponent<engine::LayoutElement>();
  element.AddComponent<LayoutElementAutosize>();
  runtime.Step();
  EXPECT_EQ(layout.minHeight, 100.0f);
  EXPECT_FLOAT_EQ(layout.minWidth, 85.0f);
  // Once the element opts out of the layout, the next frame leaves its own rectangle at 0 by 0.
  layout.ignoreLayout = true;
  runtime.Step();
  EXPECT_EQ(rect.rect().width, 0.0f);
  EXPECT_EQ(rect.rect().height, 0.0f);
}

// Holds what the plain and the rich text menu buttons share. Tests call the pointer handlers
// directly and step a frame only where the button's interactable state has to be noticed.
class MenuButtonTest : public FoundationTest {
 protected:
  template <class Menu, class Label>
  Menu& Make() {
    engine::SceneObject& object = engine::CreateObject("Menu");
    button = &object.AddComponent<engine::Button>();
    button->colors.pressedColor = kGrey;
    button->colors.highlightedColor = Color(0.9f, 0.9f, 0.9f, 1.0f);
    button->colors.normalColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
    // The label is a child and exists before the menu component is added. The menu is given
    // neither button nor label, so it has to find both by itself.
    label = &engine::CreateObject("Label", object.transform()).AddComponent<Label>();
    auto& menu = object.AddComponent<Menu>();
    runtime.Step();
    return menu;
  }

  engine::Button* button = nullptr;
  // Held by the common base type, so that the same member serves both kinds of label.
  engine::TextGraphic* label = nullptr;
  engine::PointerEventData pointer;
};

TEST_F(MenuButtonTest, TheLabelTakesThePointersStateColours) {
  MenuButton& menu = Make<MenuButton, engine::Text>();
  EXPECT_EQ(label->color, Color::White()) << "nothing changed yet";
  menu.OnPointerDown(pointer);
  EXPECT_EQ(label->color, kGrey);
  // Releasing gives the highlighted colour, not the normal one, because the pointer is still over
  // the button until it exits.
  menu.OnPointerUp(pointer);
  EXPECT_EQ(label->color, button->colors.highlightedColor);
  menu.OnPointerExit(pointer);
  EXPECT_EQ(label->color, button->colors.normalColor);
  // The multiplier is changed together with the state, so the disabled colour must be scaled by
  // 0.5 when the label takes it up in the next frame.
  button->colors.colorMultiplier = 0.5f;
  button->SetInteractable(false);
  runtime.Step();
  EXPECT_EQ(label->color, button->colors.disabledColor * 0.5f);
  menu.OnPointerEnter(pointer);
  EXPECT_EQ(label->color, button->colors.disabledColor * 0.5f) << "no input, no highlight";
}

TEST_F(MenuButtonTest, TheRichTextLabelIsColouredAtOnceAndKeptWhileActioned) {
  MenuButtonRichText& menu = Make<MenuButtonRichText, engine::RichTextLabel>();
  // Unlike the plain version, which leaves its label white until something happens, this one has
  // applied the normal colour within the first frame.
  EXPECT_EQ(label->color, button->colors.normalColor);
  // Entering marks the button as actioned until the pointer exits. Meanwhile a change to not
  // interactable still recolours the label, but the change back does not, so the disabled colour
  // stays until the exit.
  menu.OnPointerEnter(pointer);
  button->SetInteractable(false);
  runtime.Step();
  EXPECT_EQ(label->color, button->colors.disabledColor) << "going out of use recolours";
  button->SetInteractable(true);
  runtime.Step();
  EXPECT_EQ(label->color, button->colors.disabledColor) << "coming back while actioned does not";
  menu.OnPointerExit(pointer);
  EXPECT_EQ(label->color, button->colors.normalColor);
}

// Puts a slider, an input field and the display that links them on one object. The display is not
// told about the other two and takes them from its own object.
class SliderValueDisplayTest : public FoundationTest {
 protected:
  SliderValueDisplayTest() {
    object.SetActive(false);
    slider = &object.AddComponent<engine::Slider>();
    field = &object.AddComponent<engine::RichTextInputField>();
    display = &object.AddComponent<SliderValueDisplay>();
    object.SetActive(true);
  }

  // Setting the text alone does not reach the slider; the submit event, raised here by hand as
  // when a user confirms the entry, is what the display listens to.
  void Submit(const std::string& text) {
    field->SetText(text);
    field->onSubmit.Invoke(text);
  }

  // Member initialisers run after the base fixture is built and before the constructor body, so
  // the object exists by the time the body adds components to it.
  engine::SceneObject& object = engine::CreateObject("Volume");
  engine::Slider* slider = nullptr;
  engine::RichTextInputField* field = nullptr;
  SliderValueDisplay* display = nullptr;
};

TEST_F(SliderValueDisplayTest, TheFieldAndTheSliderFollowEachOther) {
  EXPECT_EQ(display->input().get(), field);
  // The percentage is cut, not rounded: 75.6 becomes 75.
  slider->SetValue(0.756f);
  EXPECT_EQ(field->text(), "75");
  EXPECT_EQ(display->percentValue(), 75);
  Submit("40");
  EXPECT_FLOAT_EQ(slider->value(), 0.4f);
  // Text that is not a number leaves the slider at its last value.
  Submit("forty");
  EXPECT_FLOAT_EQ(slider->value(), 0.4f);

  // Without percentages the field shows the slider's own value with two decimals, and an entry is
  // used as it is. 12 lies above the maximum of 10, so the slider stops at 10.
  display->usePercentValue = false;
  slider->SetMaxValue(10.0f);
  slider->SetValue(2.5f);
  EXPECT_EQ(field->text(), "2.50");
  Submit("12");
  EXPECT_EQ(slider->value(), 10.0f);
}

TEST_F(SliderValueDisplayTest, DisabledItLetsGoOfItsOwnHandlersOnly) {
  // A second listener on the same slider. If the display removed all handlers when disabled,
  // instead of its own, this control would stop storing the value.
  auto& setting = object.AddComponent<GameSettingControl>();
  setting.selectable = *slider;
  setting.prefsKeyName = "VOLUME";
  setting.defaultValue = "0.5";
  setting.SetEnabled(false);
  setting.SetEnabled(true);  // its first enable ran before the key was set

  // The field holds "50" at this point, from the settings control's default of 0.5 reaching the
  // slider while the display was still enabled.
  display->SetEnabled(false);
  slider->SetValue(0.25f);
  EXPECT_EQ(engine::Preferences::GetFloat("VOLUME"), 0.25f) << "the settings control still stores";
  EXPECT_EQ(field->text(), "50") << "the display no longer writes";
  Submit("90");
  EXPECT_EQ(slider->value(), 0.25f);

  // Enabling attaches the display's handler again, and the field and the stored value both follow
  // the next change.
  display->SetEnabled(true);
  slider->SetValue(0.75f);
  EXPECT_EQ(field->text(), "75");
  EXPECT_EQ(engine::Preferences::GetFloat("VOLUME"), 0.75f);
}

}  // namespace
}  // namespace foundation_testing
