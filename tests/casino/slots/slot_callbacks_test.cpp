/*
 * Checks the component that writes a log line for each slot event while the machine is in debug
 * mode. It subscribes to the slot channels when enabled and leaves them when disabled. The tests
 * look at both ends: the listener counts on the channels, and the log lines written after a
 * remembered position.
 */
#include "casino/slots/slot_callbacks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "casino/slots/slot_hook_subscriptions.h"
#include "tests/casino/slots/slot_test.h"

namespace slot_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

class SlotCallbacksTest : public SlotTest {
 protected:
  std::vector<std::string> LinesFrom(std::size_t from) const {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < log.lines().size(); ++i) texts.push_back(log.lines()[i].text);
    return texts;
  }
  // Adds up the listeners over every channel in the shared subscription list. Others may be
  // listening too, so tests compare against a count taken earlier.
  static std::size_t Heard() {
    std::size_t listeners = 0;
    slot_hooks::ForEachSubscription<SlotHookDefaults>(
        [&listeners](const char*, auto& channel, auto) { listeners += channel.listenerCount(); });
    return listeners;
  }
};

TEST_F(SlotCallbacksTest, AWinningSpinIsLoggedEventByEventWithTheWinsLine) {
  Slot& slot = Create(ThreeReels());
  slot.debugMode = true;
  slot.sceneObject().AddComponent<SlotCallbacks>();
  const std::size_t from = log.lines().size();
  // Each inner list is one reel from top to bottom, so only the top row holds three equal symbols
  // and wins.
  slot.spinWithResult({{3, 0, 0}, {3, 1, 1}, {3, 2, 2}});
  ASSERT_TRUE(LandWithin(slot, 5.0));

  const std::vector<std::string> lines = LinesFrom(from);
  EXPECT_THAT(lines, IsSupersetOf({"OnSpinBegin Callback", "OnReelLand Callback", "OnLineWinComputed Callback",
                                   "OnSpinDone Callback", "OnAllWinsComputed Callback"}));
  const auto computed = std::find(lines.begin(), lines.end(), "OnLineWinComputed Callback");
  ASSERT_NE(computed, lines.end());
  // The details of the win must directly follow its callback line, so the next element has to
  // exist before it is read.
  ASSERT_NE(computed + 1, lines.end());
  EXPECT_EQ(*(computed + 1), "win line 0 :: set: Sevens (0) paid: 20 matches: 3");
}

TEST_F(SlotCallbacksTest, ItListensOnlyWhileEnabledAndWritesNothingWithoutDebugMode) {
  Slot& slot = Create(ThreeReels());
  slot.debugMode = false;
  const std::size_t before = Heard();
  SlotCallbacks& callbacks = slot.sceneObject().AddComponent<SlotCallbacks>();
  // The component adds one listener for each of the 19 subscriptions.
  EXPECT_EQ(Heard(), before + 19);

  std::size_t from = log.lines().size();
  slot.spinWithResult(Losing());
  ASSERT_TRUE(LandWithin(slot, 5.0));
  EXPECT_THAT(LinesFrom(from), ElementsAre());

  callbacks.SetEnabled(false);
  EXPECT_EQ(Heard(), before);
  slot.debugMode = true;
  from = log.lines().size();
  slot.spinWithResult(Losing());
  ASSERT_TRUE(LandWithin(slot, 5.0));
  // With debug mode on, the machine may write lines of its own, so only the callback's line is
  // ruled out, not all output.
  EXPECT_THAT(LinesFrom(from), ::testing::Not(::testing::Contains("OnSpinBegin Callback")));
}

}  // namespace
}  // namespace slot_testing
