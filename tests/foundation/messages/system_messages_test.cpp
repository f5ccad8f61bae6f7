/*
 * Checks the system message display. Messages from the channel or the enqueue calls wait in a
 * class-wide queue, a routine shows one per 0.2 s of real time as a pooled copy of the template,
 * and the copy goes back when its animation ends. Creating a display empties the queue, so the
 * tests create it first, start the pool manager and then raise. They advance frames of 10 ms and
 * compare the texts in the container.
 */
#include "foundation/messages/system_messages.h"

#include "engine/core/time.h"
#include "foundation/messages/message_events.h"
#include "tests/foundation/messages/message_display_fixture.h"

namespace foundation_testing {
namespace {

using KORVEX::Messages::MessageEvents;
using KORVEX::Messages::SystemMessages;
using ::testing::ElementsAre;

class SystemMessagesTest : public MessageDisplayTest {
 protected:
  // The template is a parameter so that a test can pass one without a pool. It is set while the
  // object is inactive, before the display wakes.
  SystemMessages& CreateDisplay(const engine::Ref<engine::SceneObject>& shownTemplate) {
    engine::SceneObject& object = engine::CreateObject("SystemMessages");
    object.SetActive(false);
    auto& display = object.AddComponent<SystemMessages>();
    display.messageContainer = container;
    display.messageTemplate = shownTemplate;
    object.SetActive(true);
    return display;
  }

  static void Raise(const std::string& text, engine::Color color = engine::Color::Yellow()) {
    MessageEvents::newSystemMessage.Raise(text, color, MessageEvents::DEFAULT_DURATION);
  }
};

TEST_F(SystemMessagesTest, ShowsOneMessageEachPointTwoSecondsOfRealTimeWhilePaused) {
  CreateDisplay(messageTemplate);
  StartPoolManager();
  // Game time stands still from here, so a wait on game time would never show anything.
  engine::Time::SetTimeScale(0.0f);
  Raise("Shield");
  Raise("Speed");
  Raise("Checkpoint");
  // Samples lie on either side of the expected moments near 0.2, 0.4 and 0.6 s, with slack for
  // single frames.
  const std::pair<double, std::vector<std::string>> timeline[] = {
      {0.17, {}},
      {0.25, {"Shield"}},
      {0.37, {"Shield"}},
      {0.46, {"Shield", "Speed"}},
      {0.57, {"Shield", "Speed"}},
      {0.68, {"Shield", "Speed", "Checkpoint"}},
  };
  double now = 0.01;  // the manager's start frame
  for (const auto& [at, shown] : timeline) {
    // The table holds absolute times, so just the difference is advanced: 0.17 - 0.01 = 0.16 s for
    // the first row.
    runtime.AdvanceSeconds(at - now);
    now = at;
    EXPECT_EQ(Shown(), shown) << at << " s";
  }
  EXPECT_TRUE(SystemMessages::MessageQueue().empty());
}

TEST_F(SystemMessagesTest, TheTemplatesAnimationAloneDecidesHowLongAMessageStays) {
  CreateDisplay(messageTemplate);
  StartPoolManager();
  // Frames until the message shows, then frames until it has gone back to its pool.
  const auto shownFrames = [&](const std::string& text, float duration) {
    MessageEvents::newSystemMessage.Raise(text, engine::Color::Yellow(), duration);
    int frames = 0;
    // The container has to be empty at this point, or the wait ends at once. The frame limits turn
    // a message that never comes or never goes into a failure instead of a hang.
    while (Shown().empty() && frames < 100) {
      runtime.Step();
      ++frames;
    }
    EXPECT_EQ(Shown(), std::vector<std::string>{text});
    frames = 0;
    while (!Shown().empty() && frames < 5000) {
      runtime.Step();
      ++frames;
    }
    EXPECT_TRUE(Shown().empty());
    return frames;
  };
  const int withDefault = shownFrames("Default", MessageEvents::DEFAULT_DURATION);
  const int withTen = shownFrames("Ten", 10.0f);
  EXPECT_EQ(withTen, withDefault);
  // 10 s at 0.01 s per frame makes 1000 frames.
  EXPECT_NEAR(withDefault, 1000, 2) << "the template's 10 s animation at 10 ms frames";
}

TEST_F(SystemMessagesTest, TheChannelKeepsTheAlphaAndTheClassWideEnqueueTakesTheTemplates) {
  // No display exists yet, so there is no template to take an alpha from.
  SystemMessages::NewMessage("Early", {1.0f, 0.0f, 0.0f, 0.5f}, "");
  ASSERT_EQ(SystemMessages::MessageQueue().size(), 1u);
  EXPECT_EQ(SystemMessages::MessageQueue()[0].color.a, 0.5f) << "before any display the colour is unchanged";

  auto& display = CreateDisplay(messageTemplate);
  EXPECT_TRUE(SystemMessages::MessageQueue().empty()) << "a new display drops what was queued";
  StartPoolManager();
  // Three ways in, with different alphas: the channel keeps its 0.5, while the class-wide call and
  // the display's own call end up with the template's 0.8.
  Raise("Channel", {1.0f, 0.0f, 0.0f, 0.5f});
  SystemMessages::NewMessage("ClassWide", {0.0f, 1.0f, 0.0f, 0.5f}, "glow");
  display.NewOSM("OnDisplay", messageTemplate, {0.0f, 0.0f, 1.0f, 0.3f});
  EXPECT_EQ(SystemMessages::MessageQueue()[1].material, "glow");
  runtime.AdvanceSeconds(0.7);
  ASSERT_THAT(Shown(), ElementsAre("Channel", "ClassWide", "OnDisplay"));
  EXPECT_EQ(ShownColor(0).a, 0.5f);
  EXPECT_EQ(ShownColor(1).a, 0.8f);
  // Green is still full, so the template replaced the alpha and not the whole colour.
  EXPECT_EQ(ShownColor(1).g, 1.0f);
  EXPECT_EQ(ShownColor(2).a, 0.8f);
}

TEST_F(SystemMessagesTest, ADisabledDisplayHearsNothingKeepsItsQueueAndDrainsOnceAgain) {
  auto& display = CreateDisplay(messageTemplate);
  StartPoolManager();
  Raise("Kept");
  display.SetEnabled(false);
  Raise("Lost");
  // Longer than two waits, so a routine still running would have shown "Kept" by now.
  runtime.AdvanceSeconds(0.5);
  EXPECT_THAT(Shown(), ElementsAre());
  display.SetEnabled(true);
  Raise("Next");
  // Just past one wait. A second routine left over from before the disable would already show
  // "Next" too.
  runtime.AdvanceSeconds(0.22);
  EXPECT_THAT(Shown(), ElementsAre("Kept")) << "one draining routine: one message per wait";
  runtime.AdvanceSeconds(0.2);
  EXPECT_THAT(Shown(), ElementsAre("Kept", "Next"));
}

TEST_F(SystemMessagesTest, ATemplateWithoutAPoolDropsTheHeadAndTheQueueGoesOn) {
  // No pool is created for this template, so each attempt to show a message fails and logs.
  const engine::Ref<engine::SceneObject> unpooled = Template("Unpooled");
  auto& display = CreateDisplay(unpooled);
  StartPoolManager();
  Raise("First");
  Raise("Second");
  // Covers two waits of 0.2 s: each takes one message off the queue and logs one error.
  runtime.AdvanceSeconds(0.42);
  EXPECT_TRUE(SystemMessages::MessageQueue().empty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not find object pool for element Unpooled (SceneObject)",
                                        "Could not find object pool for element Unpooled (SceneObject)"));
  // The display is not restarted, so "Third" appearing proves that its routine survived both
  // failures and reads the template anew.
  display.messageTemplate = messageTemplate;
  Raise("Third");
  runtime.AdvanceSeconds(0.22);
  EXPECT_THAT(Shown(), ElementsAre("Third"));
}

}  // namespace
}  // namespace foundation_testing
