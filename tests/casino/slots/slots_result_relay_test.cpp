// The result relay against the loopback random-number service, over real HTTP.
#include "casino/slots/slots_result_relay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"
#include "tests/casino/slots/logged_grid.h"
#include "tests/casino/slots/slot_test.h"
#include "tests/support/step_until.h"

namespace {

using peers::PeerFault;
using peers::RandomNumberService;
using SolvaneGames::SlotsResultRelay;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using Condition = SlotsResultRelay::ResultCondition;
using namespace std::chrono_literals;

// What follows this prefix in the relay's log is the served body, from which LoggedGrid reads the
// grid. It is written only with debug info on.
constexpr std::string_view kReceived = "getnext:\nReceived: ";

// Puts a relay on a three-reel machine and points it at the loopback service. Requests travel over
// real HTTP, so the tests step until something has happened instead of counting on a fixed number
// of frames.
class SlotsResultRelayTest : public slot_testing::PeersSlotTest {
 protected:
  // The service answers the shape of ThreeReels: three reels of three window rows, four symbols.
  SlotsResultRelayTest() : slot(Create(ThreeReels())) {
    // The shape has to match the machine, or the machine would refuse the served grid and draw its
    // own.
    peers.randomNumbers().SetShape({.reels = 3, .rows = 3, .symbols = 4});
  }

  // The fields are set right after the component is added. Several tests spin at once, without a
  // frame between, so nothing here may be put off until later.
  SlotsResultRelay& AddRelay(Slot& machine, Condition condition, bool logDebugInfo = true) {
    auto& relay = machine.sceneObject().AddComponent<SlotsResultRelay>();
    relay._resultCondition = condition;
    relay._logDebugInfo = logDebugInfo;
    relay._slotGame = machine;
    relay._url = peers.Url(RandomNumberService::kGridPath);
    return relay;
  }

  std::size_t GridRequests() { return peers.server().Requests(std::string(RandomNumberService::kGridPath)).size(); }

  // A landing that wins goes to playingwins instead of ready, and the served grid is random, so
  // both count.
  bool Landed() const { return slot.state == SlotState::ready || slot.state == SlotState::playingwins; }
  bool Lands() {
    return test_support::StepUntil(runtime, [this] { return Landed(); });
  }

  // The one request the relay sent was served, and the machine landed on the grid it logged.
  void ExpectLandsOnTheServedGrid() {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(Lands());
    const std::optional<SlotGrid> served = slot_testing::LoggedGrid(log, kReceived);
    ASSERT_TRUE(served);
    EXPECT_EQ(slot.getResultArray(), *served);
    EXPECT_EQ(GridRequests(), 1u);
  }

  Slot& slot;
};

TEST_F(SlotsResultRelayTest, ARelayOnSpinBeginSendsInTheSpinsFrameAndTheReelsLandOnTheServedGrid) {
  AddRelay(slot, Condition::OnSpinBegin);
  slot.spinWaitForResult();
  // Checked before a single step, which proves that the request leaves in the frame of the spin.
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "Sending URL: " + peers.Url(RandomNumberService::kGridPath)));
  EXPECT_EQ(engine::HttpClient::Current().pendingCount(), 1u);
  ExpectLandsOnTheServedGrid();
}

TEST_F(SlotsResultRelayTest, ARelayOnSpinDoneServesTheNextSpinThatWaits) {
  AddRelay(slot, Condition::OnSpinDone);
  slot.spin();
  ASSERT_TRUE(Lands());
  // The landing makes the relay look for a waiting spin. Thirty frames give a wrong request time
  // to show itself.
  runtime.StepFrames(30);
  EXPECT_EQ(GridRequests(), 0u);
  EXPECT_EQ(engine::HttpClient::Current().pendingCount(), 0u);

  slot.spinWaitForResult();
  ExpectLandsOnTheServedGrid();
}

TEST_F(SlotsResultRelayTest, APlainSpinSendsNothing) {
  AddRelay(slot, Condition::OnSpinBegin);
  slot.spin();
  ASSERT_TRUE(Lands());
  runtime.StepFrames(60);
  EXPECT_EQ(engine::HttpClient::Current().pendingCount(), 0u);
  EXPECT_EQ(GridRequests(), 0u);
}

// Each plain spin leaves the relay looking for a waiting spin; the next one that waits is served
// by one request, and no late reply reaches a machine that no longer waits.
TEST_F(SlotsResultRelayTest, PlainSpinsBeforeAWaitingOneAddNoRequests) {
  AddRelay(slot, Condition::OnSpinBegin);
  for (int spin = 0; spin < 3; ++spin) {
    slot.spin();
    ASSERT_TRUE(Lands());
    runtime.StepFrames(5);
  }
  slot.spinWaitForResult();
  ExpectLandsOnTheServedGrid();
  // One request was already counted at the landing; these frames would bring out a second, late
  // one.
  runtime.StepFrames(30);
  EXPECT_EQ(GridRequests(), 1u);
}

TEST_F(SlotsResultRelayTest, WithoutDebugInfoASuccessfulExchangeWritesNoLine) {
  AddRelay(slot, Condition::OnSpinBegin, false);
  // Clears whatever building the machine wrote, so the lines read below come from the exchange.
  log.Clear();
  slot.spinWaitForResult();
  ASSERT_TRUE(Lands());
  // Shows that an exchange did take place; without it the silence of the log would prove nothing.
  EXPECT_EQ(GridRequests(), 1u);
  for (const engine::LogLine& line : log.lines()) {
    EXPECT_THAT(line.text, ::testing::Not(::testing::HasSubstr("getnext")));
    EXPECT_THAT(line.text, ::testing::Not(StartsWith("Sending URL")));
  }
}

struct FailureCase {
  const char* label;
  // Empty when the server is stopped instead of being told to misbehave.
  std::optional<PeerFault> fault;
  // How the relay's line or the machine's refusal of the grid begins; empty for no error line.
  std::string error;
  bool refused = false;
};

// Written by the machine, not the relay, for a grid that was read but does not fit. It is defined
// ahead of the table because the table copies it during start-up, and objects in one file are
// initialised in order.
const std::string kRefusedGrid =
    "A supplied result needs 3 rows for each of 3 reels, each below 4; the reels draw their own";

// Transport faults give an error line from the relay. Bodies that yield no grid end the wait
// silently. Readable grids of the wrong size, or with a symbol such as 9 where four exist, are
// refused by the machine.
const FailureCase kFailures[] = {
    {"an HTTP error status", PeerFault::Status(500, "down"), "getnext: HTTP Error: HTTP/1.1 500 Internal Server Error"},
    {"no reply within the wait", PeerFault::Slow(3s), "getnext: Error: "},
    {"a truncated reply", PeerFault::Truncated(4), "getnext: Error: "},
    {"[]", PeerFault::Body("[]"), ""},
    {"[[]]", PeerFault::Body("[[]]"), ""},
    {"a body that is no JSON", PeerFault::Body("[[1,2,3],"), ""},
    {"rows of unequal length", PeerFault::Body("[[1,2,3],[1,2],[1,2,3]]"), ""},
    {"a grid of the wrong shape", PeerFault::Body("[[1,1],[1,1]]"), kRefusedGrid},
    {"symbols beyond the machine's", PeerFault::Body("[[1,2,3],[1,9,3],[1,2,3]]"), kRefusedGrid},
    // Last: nothing listens on the peers' port from here on.
    {"a refused connection", std::nullopt, "getnext: Error: Failed to connect", true},
};

TEST_F(SlotsResultRelayTest, EveryFailureEndsTheWaitingAndTheSpinLandsOnItsOwnDraw) {
  for (const FailureCase& failure : kFailures) {
    SCOPED_TRACE(failure.label);
    // The fixture's slot belongs to the runtime that ends here, so the loop works with a machine
    // of its own and leaves Landed and Lands alone.
    RestartRuntime();
    // The server runs on through the restart, so the previous row's fault and the request count
    // carry over; hence also the count taken before the spin.
    peers.server().ClearFaults();
    Slot& machine = Create(ThreeReels());
    // A wait of 0.3 s is far shorter than the 3 s of the slow reply, so that case ends by
    // time-out.
    AddRelay(machine, Condition::OnSpinBegin)._replyWaitSeconds = 0.3f;
    if (failure.fault) peers.server().SetFault(std::string(RandomNumberService::kGridPath), *failure.fault);
    if (failure.refused) peers.Stop();
    const std::size_t before = failure.refused ? 0 : GridRequests();

    machine.spinWaitForResult(true);
    ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return !machine.waitingForResult; }));
    ASSERT_TRUE(LandWithin(machine, 10.0));
    for (const std::vector<int>& reel : machine.getResultArray()) {
      // The reels draw for themselves here, so the symbols can only be checked for their range.
      for (const int symbol : reel) EXPECT_TRUE(symbol >= 0 && symbol < 4) << symbol;
    }
    if (failure.error.empty()) {
      EXPECT_THAT(TakeErrors(), IsEmpty());
    } else {
      EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(StartsWith(failure.error)));
    }
    if (!failure.refused) {
      // One request and no more: a failed exchange is not tried again for the same spin.
      EXPECT_EQ(GridRequests(), before + 1);
    }
  }
}

}  // namespace
