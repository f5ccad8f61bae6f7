// The preference-bound settings controls and the round timer display.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/text/culture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/settings/game_setting_control.h"
#include "foundation/settings/player_prefs_toggle.h"
#include "foundation/timers/game_time_watcher.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using engine::Preferences;

// Bindings throughout the tests share this key, so a loop that runs several cases has to clear the
// preferences first; otherwise the value stored by one case would be restored in the next in place
// of its default.
constexpr const char* kKey = "SETTING";

// A control of each kind, its shown value as text, and how a player changes it.
struct ControlKind {
  // Also the name of the scene object that Bound() creates, which is why the error text expected
  // for an unreadable default begins with "scrollbar".
  const char* name;
  // The lambdas spell out their reference return type, since a deduced one would be a copy of the
  // component rather than the one living on the object.
  std::function<engine::Selectable&(engine::SceneObject&)> add;
  // Must be given a control made by the same entry's add, because the lambda casts down without a
  // check. Floats go through std::to_string and so carry six decimals: 0.75 reads "0.750000".
  std::function<std::string(engine::Selectable&)> shown;
  // Uses the notifying setter, since a binding can only store a change it hears about. The new
  // value differs from both the default and the stored value of the kind's case, so a stale value
  // can't pass for it.
  std::function<void(engine::Selectable&)> change;
};

// Tests pick entries by position (0 toggle, 1 slider, 2 scrollbar, 3 drop-down, 4 input field),
// and the case table of the first test runs in the same order. Reordering or inserting an entry
// means changing those places too.
const std::vector<ControlKind>& Kinds() {
  static const std::vector<ControlKind> kinds{
      {"toggle", [](engine::SceneObject& o) -> engine::Selectable& { return o.AddComponent<engine::Toggle>(); },
       [](engine::Selectable& s) { return std::string(static_cast<engine::Toggle&>(s).isOn() ? "on" : "off"); },
       [](engine::Selectable& s) { static_cast<engine::Toggle&>(s).SetIsOn(false); }},
      {"slider", [](engine::SceneObject& o) -> engine::Selectable& { return o.AddComponent<engine::Slider>(); },
       [](engine::Selectable& s) { return std::to_string(static_cast<engine::Slider&>(s).value()); },
       [](engine::Selectable& s) { static_cast<engine::Slider&>(s).SetValue(0.125f); }},
      {"scrollbar", [](engine::SceneObject& o) -> engine::Selectable& { return o.AddComponent<engine::Scrollbar>(); },
       [](engine::Selectable& s) { return std::to_string(static_cast<engine::Scrollbar&>(s).value()); },
       [](engine::Selectable& s) { static_cast<engine::Scrollbar&>(s).SetValue(0.125f); }},
      {"drop-down",
       [](engine::SceneObject& o) -> engine::Selectable& {
         // Four options give the indexes 0 to 3, which covers the default 1, the stored 2 and the
         // changed 3 used by the tests.
         auto& dropdown = o.AddComponent<engine::Dropdown>();
         dropdown.AddOptions({"low", "middle", "high", "ultra"});
         return dropdown;
       },
       [](engine::Selectable& s) { return std::to_string(static_cast<engine::Dropdown&>(s).value()); },
       [](engine::Selectable& s) { static_cast<engine::Dropdown&>(s).SetValue(3); }},
      {"input field",
       [](engine::SceneObject& o) -> engine::Selectable& { return o.AddComponent<engine::InputField>(); },
       [](engine::Selectable& s) { return static_cast<engine::InputField&>(s).text(); },
       [](engine::Selectable& s) { static_cast<engine::InputField&>(s).SetText("typed"); }},
  };
  return kinds;
}

// Bound() builds a fresh object on each call and leaves the earlier ones in the scene; control
// points at the newest one only.
class SettingsControlsTest : public FoundationTest {
 protected:
  // A control of `kind` with its binding, enabled once.
  GameSettingControl& Bound(const ControlKind& kind, const char* defaultValue) {
    engine::SceneObject& object = engine::CreateObject(kind.name);
    // The object stays inactive until the fields are filled in, so the binding's first enable, at
    // SetActive(true), already finds its control, key and default.
    object.SetActive(false);
    control = &kind.add(object);
    auto& binding = object.AddComponent<GameSettingControl>();
    binding.selectable = *control;
    binding.prefsKeyName = kKey;
    binding.defaultValue = defaultValue;
    object.SetActive(true);
    return binding;
  }

  engine::Selectable* control = nullptr;
};

// Each kind goes through two bindings: one with nothing stored, which shows the default and then
// records a change, and one created after a value was stored, which must show that value instead
// of the default.
TEST_F(SettingsControlsTest, EachPlainKindShowsTheStoredValueElseTheDefaultAndStoresEachChange) {
  // Rows pair with Kinds() by index. Each row stores and reads in the type its control uses: text
  // for toggle and input field, float for slider and scrollbar, int for the drop-down. The toggle
  // texts " True " and "FALSE" show that surrounding spaces and letter case don't matter, while a
  // change is written back as lower-case "false".
  const struct {
    const char* kind;
    const char* defaultValue;
    std::function<void()> store;
    std::string shownByDefault;
    std::string shownStored;
    std::function<std::string()> stored;
    std::string storedAfterChange;
  } cases[] = {
      {"toggle", " True ", [] { Preferences::SetString(kKey, "FALSE"); }, "on", "off",
       [] { return Preferences::GetString(kKey); }, "false"},
      {"slider", "0.75", [] { Preferences::SetFloat(kKey, 0.5f); }, "0.750000", "0.500000",
       [] { return std::to_string(Preferences::GetFloat(kKey)); }, "0.125000"},
      {"scrollbar", "0.75", [] { Preferences::SetFloat(kKey, 0.5f); }, "0.750000", "0.500000",
       [] { return std::to_string(Preferences::GetFloat(kKey)); }, "0.125000"},
      {"drop-down", "1", [] { Preferences::SetInt(kKey, 2); }, "1", "2",
       [] { return std::to_string(Preferences::GetInt(kKey)); }, "3"},
      {"input field", "plain", [] { Preferences::SetString(kKey, "kept"); }, "plain", "kept",
       [] { return Preferences::GetString(kKey); }, "typed"},
  };
  // Stops the test before the loop if the two lists differ in length, since a longer Kinds() would
  // index past the end of cases.
  ASSERT_EQ(std::size(cases), Kinds().size());
  for (std::size_t i = 0; i < Kinds().size(); ++i) {
    const ControlKind& kind = Kinds()[i];
    const auto& c = cases[i];
    SCOPED_TRACE(kind.name);
    Preferences::DeleteAll();

    Bound(kind, c.defaultValue);
    EXPECT_EQ(kind.shown(*control), c.shownByDefault);
    EXPECT_FALSE(Preferences::HasKey(kKey)) << "restoring stores nothing";
    kind.change(*control);
    EXPECT_EQ(c.stored(), c.storedAfterChange);

    // Overwrites what the change above stored, for example 0.125 with 0.5 for the slider. The
    // preference is read on enable, so a second control is bound to see it.
    c.store();
    Bound(kind, c.defaultValue);
    EXPECT_EQ(kind.shown(*control), c.shownStored);
  }
}

// German writes decimals with a comma, so reading "0.75" by the current culture would not give
// 0.75. The exact comparison is sound because 0.75 has an exact float form.
TEST_F(SettingsControlsTest, DefaultsAreSceneDataReadWithInvariantRules) {
  engine::Culture::SetCurrent(engine::Culture::German());
  Bound(Kinds()[1], "0.75");
  EXPECT_EQ(static_cast<engine::Slider*>(control)->value(), 0.75f);
}

TEST_F(SettingsControlsTest, AStoredToggleTextThatIsNoBooleanGivesTheDefault) {
  Preferences::SetString(kKey, "maybe");
  Bound(Kinds()[0], "false");
  EXPECT_FALSE(static_cast<engine::Toggle*>(control)->isOn());
}

// An unbound control keeps its own value and its changes are not stored. Comparing the whole error
// list also shows that exactly one error was logged.
TEST_F(SettingsControlsTest, AnUnreadableDefaultWithNothingStoredLeavesTheControlUnbound) {
  GameSettingControl& binding = Bound(Kinds()[2], "three quarters");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{
                              "scrollbar (GameSettingControl): the default value \"three quarters\" of \"SETTING\" "
                              "is not a float"});
  auto& scrollbar = static_cast<engine::Scrollbar&>(*control);
  EXPECT_EQ(scrollbar.value(), 0.0f);
  scrollbar.SetValue(0.5f);
  EXPECT_FALSE(Preferences::HasKey(kKey));

  // With a value stored the default is not read.
  Preferences::SetFloat(kKey, 0.25f);
  // Switching the binding off and on runs its restore again; now that 0.25 is stored, it succeeds
  // despite the same unreadable default.
  binding.SetEnabled(false);
  binding.SetEnabled(true);
  EXPECT_EQ(scrollbar.value(), 0.25f);
}

// The default "2" is a valid index for the three options and a valid text for the field, so a
// control that did get bound would show it at once.
TEST_F(SettingsControlsTest, OtherKindsAndAnEmptyKeyAreLeftAlone) {
  engine::SceneObject& object = engine::CreateObject("Rich");
  object.SetActive(false);
  auto& dropdown = object.AddComponent<engine::RichTextDropdown>();
  dropdown.AddOptions({"a", "b", "c"});
  auto& field = object.AddComponent<engine::RichTextInputField>();
  // The list type is spelled out because the two pointers have different types, from which no
  // common element type could be deduced.
  for (engine::Selectable* selectable : std::initializer_list<engine::Selectable*>{&dropdown, &field}) {
    auto& binding = object.AddComponent<GameSettingsControl>();
    binding.selectable = *selectable;
    binding.prefsKeyName = kKey;
    binding.defaultValue = "2";
  }
  object.SetActive(true);
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(field.text(), "");
  dropdown.SetValue(1);
  field.SetText("x");
  EXPECT_FALSE(Preferences::HasKey(kKey));

  // Bound with its key first, so the initial enable applies the default 2. The key is then
  // cleared, and the second enable has to leave the value as it is and log nothing that disturbs
  // it.
  GameSettingControl& unkeyed = Bound(Kinds()[3], "2");
  unkeyed.prefsKeyName.clear();
  unkeyed.SetEnabled(false);
  unkeyed.SetEnabled(true);
  EXPECT_EQ(static_cast<engine::Dropdown*>(control)->value(), 2) << "only its first enable restored it";
}

TEST_F(SettingsControlsTest, InitializeRaisesTheControlsOwnChangeWithItsValue) {
  Bound(Kinds()[4], "");
  auto& field = static_cast<engine::InputField&>(*control);
  // Changes the text without raising the event, so neither the binding nor the listener added
  // below learns of "quiet" until Initialize() raises it.
  field.SetTextWithoutNotify("quiet");
  std::vector<std::string> heard;
  field.onValueChanged.AddListener([&](const std::string& text) { heard.push_back(text); });
  control->sceneObject().GetComponent<GameSettingControl>()->Initialize();
  EXPECT_EQ(heard, std::vector<std::string>{"quiet"});
  EXPECT_EQ(Preferences::GetString(kKey), "quiet");
}

// A null stored text stands for a missing key. Here the default is a bool rather than text, and it
// applies both when nothing is stored and when the stored text is no boolean, as with "nonsense".
TEST_F(SettingsControlsTest, APrefsToggleRestoresOnceWhenCreated) {
  const struct {
    const char* stored;
    bool defaultValue;
    bool shown;
  } cases[] = {{nullptr, true, true}, {nullptr, false, false}, {"FALSE", true, false}, {"nonsense", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing");
    Preferences::DeleteAll();
    if (c.stored) Preferences::SetString(kKey, c.stored);
    engine::SceneObject& object = engine::CreateObject("Sound");
    object.SetActive(false);
    auto& toggle = object.AddComponent<engine::Toggle>();
    // Starts the toggle opposite to the expected state, so the check after activation can't pass
    // unless the binding really set it.
    toggle.SetIsOnWithoutNotify(!c.shown);
    auto& binding = object.AddComponent<PlayerPrefsToggle>();
    binding.toggleField = toggle;
    binding.prefsKeyName = kKey;
    binding.defaultValue = c.defaultValue;
    object.SetActive(true);
    EXPECT_EQ(toggle.isOn(), c.shown);
    // Flips the restored state to show that changes are stored: a toggle shown as on is switched
    // off and must leave "false".
    toggle.SetIsOn(!c.shown);
    EXPECT_EQ(Preferences::GetString(kKey), c.shown ? "false" : "true");
  }
}

// A HUD with a 60 second timer, the watcher reading it, a gauge image and a blinking warning. The
// timer is paused, so tests write secondsRemaining directly and step frames to see the watcher
// react.
class GameTimeWatcherTest : public FoundationTest {
 protected:
  GameTimeWatcherTest() {
    runtime.SetFrameStep(0.5);
    engine::SceneObject& hud = engine::CreateObject("Hud");
    hud.AddComponent<engine::Canvas>();
    hud.SetActive(false);
    timer = &hud.AddComponent<SimpleCountdownTimer>();
    timer->quickTimerSeconds = 60.0f;
    watcher = &hud.AddComponent<GameTimeWatcher>();
    watcher->gaugeText = hud.AddComponent<engine::RichTextLabel>();
    watcher->timeGauge = engine::CreateObject("Gauge", hud.transform()).AddComponent<engine::Image>();
    engine::SceneObject& warning = engine::CreateObject("Warning", hud.transform());
    blinker = &warning.AddComponent<BlinkComponent>();
    blinker->target = warning.AddComponent<engine::Image>();
    hud.SetActive(true);
    // The test sets the time left itself.
    timer->PauseTimer();
  }

  SimpleCountdownTimer* timer = nullptr;
  GameTimeWatcher* watcher = nullptr;
  BlinkComponent* blinker = nullptr;
};

TEST_F(GameTimeWatcherTest, ShowsTheTimeLeftAndBlinksFromTheThresholdOn) {
  runtime.StepFrames(2);
  // The test never fills blinks, so the watcher has found the blinker on the child object by
  // itself.
  ASSERT_EQ(watcher->blinks.size(), 1u);
  EXPECT_EQ(watcher->gaugeText->text, "01:00.0");
  // Each frame the gauge closes the part (frame step x response speed) of the gap.
  watcher->responseSpeed = 0.5f;
  timer->timer.secondsRemaining = 30.0f;
  runtime.Step();
  EXPECT_EQ(watcher->gaugeText->text, "00:30.0");
  // The gauge was full and 30 of 60 seconds asks for 0.5, a gap of 0.5. One frame closes 0.5 s x
  // 0.5 = 0.25 of it, which leaves 1 - 0.125 = 0.875.
  EXPECT_FLOAT_EQ(watcher->timeGauge->fillAmount(), 1.0f - 0.25f * 0.5f);
  EXPECT_FALSE(blinker->doBlink);

  // The blinker found its flag off and ended; the warning starts it again.
  timer->timer.secondsRemaining = 14.0f;
  // Latched over the frames because the image switches back and forth; looking only at the last
  // frame could catch it enabled.
  bool flipped = false;
  for (int frame = 0; frame < 6; ++frame) {
    runtime.Step();
    flipped = flipped || !blinker->target->enabled();
  }
  EXPECT_TRUE(blinker->doBlink);
  EXPECT_TRUE(flipped);

  // One step lets the watcher notice the cleared flag. The 50 seconds set afterwards would
  // otherwise turn the blinking off, as 30 did above.
  watcher->watchTimer = false;
  runtime.Step();
  timer->timer.secondsRemaining = 50.0f;
  runtime.Step();
  EXPECT_TRUE(blinker->doBlink) << "the watch has ended";
}

TEST_F(GameTimeWatcherTest, ATimerOfNoLengthReadsAsNothingLeft) {
  runtime.Step();
  timer->timer.maxSeconds = 0.0f;
  timer->timer.secondsRemaining = 0.0f;
  // With half-second frames a speed of 2 closes the whole gap in one frame, so the gauge lands on
  // exactly 0. A plain 0 / 0 for the share of time left would be no number at all.
  watcher->responseSpeed = 2.0f;
  runtime.Step();
  EXPECT_EQ(watcher->timeGauge->fillAmount(), 0.0f);
  EXPECT_TRUE(blinker->doBlink);
}

}  // namespace
}  // namespace foundation_testing
