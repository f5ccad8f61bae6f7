// The immediate-mode GUI: what a pass records, how controls answer the pointer and the driver.
#include "engine/ui/gui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instantiate.h"
#include "engine/core/screen_resolution.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/ui/gui_driver.h"
#include "engine/ui/gui_handler.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Draws whatever the test gives it, each pass.
class Panel : public Behaviour, public IGuiHandler {
  ENGINE_COMPONENT(Panel)

 public:
  // May be left empty, in which case the panel draws nothing. Lambdas here often capture test
  // locals by reference, so those must outlive the frames that are stepped.
  std::function<void()> draw;
  void OnGUI() override {
    if (draw) draw();
  }
};

class GuiTest : public test_support::EngineTest {
 protected:
  // The fixed size makes the coordinates predictable: a screen height y becomes 600 - y in GUI
  // coordinates.
  GuiTest() { ScreenResolution::Set({800, 600, 60}); }

  Panel& MakePanel(std::function<void()> draw, const char* name = "Panel") {
    // Panels draw in the order they are made here, which the tests on record order rely on.
    Panel& panel = CreateObject(name).AddComponent<Panel>();
    panel.draw = std::move(draw);
    return panel;
  }

  // "kind text @ x,y wxh = value" of every record of the latest pass.
  static std::vector<std::string> Drawn() {
    std::vector<std::string> lines;
    for (const GuiRecord& record : GuiDriver::records()) {
      // The rectangle is the one on the screen, after the offsets of enclosing areas, windows and
      // scroll views have been applied.
      lines.push_back(fmt::format("{} {} @ {},{} {}x{} = {}", ToString(record.kind), record.text, record.rect.x,
                                  record.rect.y, record.rect.width, record.rect.height, record.value));
    }
    return lines;
  }

  // Screen points count from the bottom, GUI rectangles from the top of the 600-pixel screen.
  void PlayScript(const std::string& script) { InputModule::Current().PlayScript(ParseInputScript(script)); }
};

TEST_F(GuiTest, APassRecordsWhatEveryPanelDrewInOrderOnTheScreen) {
  Panel& first = MakePanel([] {
    // The area's corner is added to what is drawn inside it, so the button at (10, 10) is recorded
    // at (210, 210). After EndArea positions count from the screen's corner again.
    Gui::BeginArea({200, 200, 400, 300}, Gui::skin().box);
    Gui::Button({10, 10, 100, 50}, "3-Reel 2D Slot");
    Gui::EndArea();
    // A copy of the skin's style: the changes reach the label drawn with it and leave the skin as
    // it was.
    GuiStyle big = Gui::skin().label;
    big.fontSize = 22;
    big.alignment = TextAnchor::MiddleCenter;
    big.normal.textColor = Color::Black();
    Gui::Label({0, 0, 800, 40}, "Credits: 500", big);
    Gui::DrawTexture({0, 100, 64, 64}, "help_page");
  });
  Panel& second = MakePanel([] { Gui::Box({5, 5, 20, 20}, "second"); }, "Second");
  runtime.Step();

  EXPECT_THAT(Drawn(), ElementsAre("area  @ 200,200 400x300 = 0", "button 3-Reel 2D Slot @ 210,210 100x50 = 0",
                                   "label Credits: 500 @ 0,0 800x40 = 0", "texture help_page @ 0,100 64x64 = 0",
                                   "box second @ 5,5 20x20 = 0"));
  const std::vector<GuiRecord>& records = GuiDriver::records();
  EXPECT_EQ(records[0].style.name, "box");
  EXPECT_EQ(records[1].style.alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(records[2].style.fontSize, 22);
  EXPECT_EQ(records[2].style.alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(records[2].style.normal.textColor, Color::Black());

  // The next frame's pass starts afresh; a frame without any OnGUI draws nothing.
  runtime.Step();
  // Still five records, not ten: a pass replaces the records of the one before.
  EXPECT_EQ(GuiDriver::records().size(), 5u);
  first.SetEnabled(false);
  second.SetEnabled(false);
  runtime.Step();
  EXPECT_TRUE(GuiDriver::records().empty());
}

TEST_F(GuiTest, ThePressOfTheDriverIsAnsweredOnceInTheNextPass) {
  std::vector<std::string> pressed;
  MakePanel([&] {
    for (const char* text : {"Spin", "Stop", "Spin"}) {
      // The suffix is the number of records at that moment, with the button itself already
      // counted. It tells the two "Spin" buttons apart: "Spin1" is the first and "Spin3" the last.
      if (Gui::Button({0, 0, 100, 50}, text)) pressed.push_back(text + std::to_string(GuiDriver::records().size()));
    }
  });
  runtime.Step();
  // A request for a text that was not drawn, or for an index past the last record, is turned down
  // at once. Here the valid indices are 0 to 2.
  EXPECT_FALSE(GuiDriver::Press("Get Credits"));
  EXPECT_FALSE(GuiDriver::PressAt(3));

  ASSERT_TRUE(GuiDriver::Press("Spin"));
  // The first frame answers the press and the second shows that it is used up, with the record's
  // value back at 0. Of two buttons with the same text, the first drawn is the one pressed.
  runtime.StepFrames(2);
  EXPECT_THAT(pressed, ElementsAre("Spin1"));
  EXPECT_EQ(GuiDriver::records()[0].value, 0.0f);

  pressed.clear();
  // Addressing by index reaches the second "Spin", which a lookup by text would not.
  ASSERT_TRUE(GuiDriver::PressAt(2));
  runtime.Step();
  EXPECT_THAT(pressed, ElementsAre("Spin3"));
  EXPECT_EQ(GuiDriver::records()[2].value, 1.0f);
  runtime.Step();
  EXPECT_THAT(pressed, ElementsAre("Spin3"));
}

TEST_F(GuiTest, AScriptedClickInsideAButtonPressesItOnRelease) {
  int exits = 0;
  int behind = 0;
  MakePanel([&] {
    if (Gui::Button({50, 25, 100, 50}, "Exit Slot")) ++exits;
    // Drawn later under the same point: the first control drawn takes the press.
    if (Gui::Button({0, 0, 800, 600}, "Backdrop")) ++behind;
  });
  // (100, 550) from the bottom is (100, 50) from the top: inside the button.
  PlayScript("0 click 100 550\n");
  runtime.Step();
  EXPECT_EQ(exits, 0);  // pressed, not yet released
  runtime.Step();
  EXPECT_EQ(exits, 1);
  runtime.StepFrames(3);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(behind, 0);

  // Outside it, or released away from it, nothing is pressed.
  PlayScript("0 click 300 300\n2 pointer 100 550\n2 mouse down 0\n3 pointer 400 400\n3 mouse up 0\n");
  // The click at (300, 300) misses the exit button and presses the backdrop. The later press
  // starts on the exit button and ends at (400, 400): that release is over the backdrop, but the
  // backdrop had not taken the press, so its count stays at 1.
  runtime.StepFrames(5);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(behind, 1);
}

TEST_F(GuiTest, AReleaseAndANewPressInOneFrameEndTheEarlierPressFirst) {
  std::vector<std::string> pressed;
  MakePanel([&] {
    const auto button = [&](float x, const char* text) {
      // The frame number in the text shows in which frame the button answered.
      if (Gui::Button({x, 0, 400, 100}, text)) pressed.push_back(text + std::to_string(Time::frameCount()));
    };
    button(0, "Left");
    button(400, "Right");
  });
  // 550 from the bottom is 50 from the top, and x = 500 lies in "Right", which spans 400 to 800.
  Input::Feed().SetPointer({500, 550});
  Input::Feed().PressMouseButton(0);
  runtime.Step();
  // The release is fed before the pointer moves, so it belongs to the old position and completes
  // "Right". The new press then belongs to "Left". All three changes reach the GUI in one frame
  // and must be handled in the order they were fed.
  Input::Feed().ReleaseMouseButton(0);
  Input::Feed().SetPointer({100, 550});
  Input::Feed().PressMouseButton(0);
  runtime.Step();
  Input::Feed().ReleaseMouseButton(0);
  runtime.Step();
  EXPECT_THAT(pressed, ElementsAre("Right2", "Left3"));
}

TEST_F(GuiTest, ATouchActsAsThePointer) {
  int presses = 0;
  MakePanel([&] { presses += Gui::Button({0, 0, 200, 100}, "Deal") ? 1 : 0; });
  // (100, 550) is (100, 50) from the top, inside the button. Like a mouse press, the touch counts
  // when it ends, one frame later.
  Input::Feed().Touch(0, {100, 550});
  runtime.Step();
  Input::Feed().EndTouch(0);
  runtime.Step();
  EXPECT_EQ(presses, 1);
}

TEST_F(GuiTest, ValuesSetByTheDriverReadBackInTheNextPass) {
  bool ai = false;
  float scale = 0.5f;
  std::string name = "Rex";
  // -1 selects no tab, so the four toolbar buttons are first recorded with the value 0.
  int tab = -1;
  MakePanel([&] {
    // The controls keep no value of their own: the caller passes in the current one and stores
    // what comes back. Without the assignment a change would be lost in the next pass.
    ai = Gui::Toggle({0, 0, 100, 20}, ai, " A.I. : ");
    scale = Gui::HorizontalSlider({0, 20, 100, 20}, scale, 0.1f, 2.0f);
    name = Gui::TextField({0, 40, 100, 20}, name);
    // The width of 400 is shared by four buttons of 100, and each gets a record of its own.
    tab = Gui::Toolbar({0, 60, 400, 20}, tab, {"File", "Creatures", "Options", "Help"});
  });
  runtime.Step();
  EXPECT_THAT(Drawn(),
              ElementsAre("toggle  A.I. :  @ 0,0 100x20 = 0", "horizontal slider  @ 0,20 100x20 = 0.5",
                          "text field Rex @ 0,40 100x20 = 0", "toolbar button File @ 0,60 100x20 = 0",
                          "toolbar button Creatures @ 100,60 100x20 = 0", "toolbar button Options @ 200,60 100x20 = 0",
                          "toolbar button Help @ 300,60 100x20 = 0"));
  EXPECT_FALSE(GuiDriver::SetToggle("Fullscreen", true));
  // Indices follow the drawing order: 0 is the toggle, 1 the slider, 2 the text field and 3 to 6
  // the toolbar buttons.
  EXPECT_FALSE(GuiDriver::SetValue(2, 1.0f));  // a text field takes no value
  EXPECT_FALSE(GuiDriver::SetText(1, "x"));    // nor a slider a text

  ASSERT_TRUE(GuiDriver::SetToggle(" A.I. : ", true));
  ASSERT_TRUE(GuiDriver::SetValue(1, 5.0f));  // kept within the slider's ends
  ASSERT_TRUE(GuiDriver::SetText(2, "Tyranno"));
  // A toolbar button is pressed by its text like a plain one, and the toolbar then returns its
  // position, 2.
  ASSERT_TRUE(GuiDriver::Press("Options"));
  // The four requests wait until the controls are next drawn, and this one pass answers them
  // together.
  runtime.Step();
  EXPECT_TRUE(ai);
  EXPECT_EQ(scale, 2.0f);
  EXPECT_EQ(name, "Tyranno");
  EXPECT_EQ(tab, 2);
  runtime.Step();
  EXPECT_THAT(Drawn(),
              ElementsAre("toggle  A.I. :  @ 0,0 100x20 = 1", "horizontal slider  @ 0,20 100x20 = 2",
                          "text field Tyranno @ 0,40 100x20 = 0", "toolbar button File @ 0,60 100x20 = 0",
                          "toolbar button Creatures @ 100,60 100x20 = 0", "toolbar button Options @ 200,60 100x20 = 1",
                          "toolbar button Help @ 300,60 100x20 = 0"));

  // A press turns a toggle over; the slider follows the pointer while the button is held on it.
  ASSERT_TRUE(GuiDriver::PressAt(0));
  // 570 from the bottom is 30 from the top, in the middle of the slider's strip from 20 to 40.
  PlayScript("0 pointer 50 570\n0 mouse down 0\n1 pointer 75 570\n2 pointer 500 570\n3 mouse up 0\n");
  runtime.Step();
  EXPECT_FALSE(ai);
  // x = 50 is halfway along the 100-pixel slider, and the range from 0.1 to 2 is 1.9 long, so the
  // value is 1.05.
  EXPECT_NEAR(scale, 0.1f + 0.5f * 1.9f, 1e-5f);
  runtime.Step();
  EXPECT_NEAR(scale, 0.1f + 0.75f * 1.9f, 1e-5f);
  // At x = 500 the pointer is far outside the slider but still held, so the value goes to the
  // upper end and stays there after the release. The toolbar below is not affected by the drag.
  runtime.StepFrames(3);
  EXPECT_EQ(scale, 2.0f);
  EXPECT_EQ(tab, 2);
}

TEST_F(GuiTest, AWindowRunsItsContentInsideItsRectangle) {
  std::vector<int> contentCalls;
  bool hidden = false;
  MakePanel([&] {
    Gui::Window(
        7, {80, 60, 640, 480},
        [&](int id) {
          // The callback gets the number passed to Window, here 7, which is also the value in the
          // window's record.
          contentCalls.push_back(id);
          GuiStyle pay = Gui::skin().label;
          pay.normal.textColor = Color::Black();
          Gui::Label({25, 60, 200, 50}, "Cherry", pay);
          if (Gui::Button({250, 60, 50, 50}, "Hide Pays")) hidden = true;
        },
        "Pays");
  });
  runtime.Step();
  EXPECT_THAT(contentCalls, ElementsAre(7));
  // Content is placed from the window's corner at (80, 60): the label at (25, 60) lands on (105,
  // 120) and the button at (250, 60) on (330, 120).
  EXPECT_THAT(Drawn(), ElementsAre("window Pays @ 80,60 640x480 = 7", "label Cherry @ 105,120 200x50 = 0",
                                   "button Hide Pays @ 330,120 50x50 = 0"));
  EXPECT_EQ(GuiDriver::records()[1].style.normal.textColor, Color::Black());
  PlayScript("0 click 355 455\n");  // (355, 145) from the top: on the button inside the window
  runtime.StepFrames(2);
  EXPECT_TRUE(hidden);
}

TEST_F(GuiTest, AScrollViewPlacesItsContentAndOnlyTheVisiblePartTakesPresses) {
  // Starts beyond the furthest position: the content is 400 high and the window 100, so 300 is the
  // most it can scroll.
  Vector2 scroll(0, 500);
  std::vector<int> pressed;
  MakePanel([&] {
    // The corrected position is returned and has to be stored, like the value of any other control
    // here.
    scroll = Gui::BeginScrollView({10, 100, 200, 100}, scroll, {0, 0, 180, 400});
    for (int row = 0; row < 10; ++row) {
      if (Gui::Button({0, 40.0f * static_cast<float>(row), 180, 40}, "Edit")) pressed.push_back(row);
    }
    Gui::EndScrollView();
  });
  runtime.Step();
  EXPECT_EQ(scroll, Vector2(0, 300));  // as far as the view reaches past the window
  // One record for the scroll view and ten for the rows: rows scrolled out of sight are recorded
  // too. Row 8 is therefore record 9.
  ASSERT_EQ(GuiDriver::records().size(), 11u);
  EXPECT_EQ(GuiDriver::records()[0].value, 300.0f);
  EXPECT_EQ(GuiDriver::records()[9].rect, (Rect{10, 120, 180, 40}));  // row 8 at 100 + 320 - 300

  PlayScript("0 click 50 470\n");  // (50, 130): row 8
  runtime.StepFrames(2);
  // Row 7 runs from 100 + 280 - 300 = 80 to 120, and the window begins at 100. The point is on the
  // row but outside the window, so the press is not taken.
  PlayScript("0 click 50 510\n");  // (50, 90): row 7 reaches there, above the window
  runtime.StepFrames(2);
  EXPECT_THAT(pressed, ElementsAre(8));
}

TEST_F(GuiTest, EachOnGuiStartsFromTheDefaultSkin) {
  auto casino = std::make_shared<GuiSkin>();
  casino->name = "Casino";
  casino->button.fontSize = 30;
  GuiStyle gold;
  gold.name = "Gold";
  casino->customStyles.push_back(gold);
  std::vector<std::string> styles;
  MakePanel([&] {
    styles.push_back(Gui::skin().name);
    // The skin lasts until the end of this OnGUI call. In the second frame the list starts with
    // "Default" again, so a panel has to set its skin in each pass.
    Gui::SetSkin(casino);
    Gui::Button({0, 0, 10, 10}, "Spin");
    // Style names are compared without regard to case, so "GOLD" finds "Gold".
    styles.push_back(Gui::skin().GetStyle("GOLD").name);
    // An unknown style does not fail: it yields one with an empty name and logs a warning.
    styles.push_back(Gui::skin().GetStyle("Silver").name);
    styles.push_back(Gui::skin().GetStyle("Silver").name);
  });
  runtime.StepFrames(2);
  EXPECT_THAT(styles, ElementsAre("Default", "Gold", "", "", "Default", "Gold", "", ""));
  EXPECT_EQ(GuiDriver::records()[0].style.fontSize, 30);
  // Four failed lookups in two frames leave a single warning.
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"The GUI skin Casino has no style \"Silver\""});
}

TEST_F(GuiTest, MisuseIsReportedAndLeavesTheNextPassWhole) {
  // Two opposite mistakes, an area never closed and a scroll view closed but never opened, with a
  // correct panel after them to show whether either one spills over.
  Panel& open = MakePanel([] { Gui::BeginArea({100, 100, 10, 10}); }, "Open");
  Panel& closing = MakePanel([] { Gui::EndScrollView(); }, "Closing");
  MakePanel([] { Gui::Label({0, 0, 10, 10}, "after"); }, "After");
  runtime.Step();
  // Each error names the panel at fault, and the pass goes on to the next one.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("OnGUI of Open (Panel): OnGUI left 1 of its areas, scroll views and windows open",
                          "OnGUI of Closing (Panel): GUI: closing a scroll view that is not the innermost "
                          "one open"));
  // The label after them is not placed inside the area left open.
  EXPECT_EQ(GuiDriver::records().back().rect, (Rect{0, 0, 10, 10}));
  open.SetEnabled(false);
  closing.SetEnabled(false);

  // No pass is running here, so there is nothing to draw into and the call throws instead of
  // recording.
  EXPECT_THROW(Gui::Button({0, 0, 10, 10}, "Spin"), std::logic_error);
}

}  // namespace
}  // namespace engine
