// The remote byte provider against the loopback random-number service, over real HTTP.
#include "casino/slots/solvane_games_rng_provider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "casino/slots/rng_manager.h"
#include "tests/casino/slots/logged_grid.h"
#include "tests/casino/slots/slot_test.h"

namespace {

using peers::PeerFault;
using peers::RandomNumberService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using namespace std::chrono_literals;

// The provider logs the served body behind this prefix, and Received reads the last one back.
constexpr std::string_view kReceived = "getnextuintbulk:\nReceived: ";
constexpr double kTimeout = 0.3;
// Runs on the runtime's clock, so the tests skip it with AdvanceSeconds instead of waiting.
constexpr double kBackOff = 5.0;

// Tests a provider made of static functions with one shared byte queue. Its settings are therefore
// given again after each restart, and tests reach the queue directly to fill it or to see what is
// left.
class SolvaneGamesRNGProviderTest : public slot_testing::PeersSlotTest {
 protected:
  SolvaneGamesRNGProviderTest() { Configure(); }

  void Configure() {
    SolvaneGamesRNGProvider::Configure(
        {.baseAddress = peers.Url(RandomNumberService::kBase), .timeoutSeconds = kTimeout, .backOffSeconds = kBackOff});
  }

  std::size_t BulkRequests() { return peers.server().Requests(std::string(RandomNumberService::kBulkPath)).size(); }
  void BulkFault(PeerFault fault) { peers.server().SetFault(std::string(RandomNumberService::kBulkPath), fault); }

  // The body the provider logged as received last.
  std::optional<SlotGrid> Received() const { return slot_testing::LoggedGrid(log, kReceived); }

  // Returns the provider's own queue by reference, so assigning to it replaces the bytes that the
  // next calls take.
  static std::deque<int>& queue() { return SolvaneGamesRNGProvider::rngResultQueue(); }
};

TEST_F(SolvaneGamesRNGProviderTest, QueuedBytesAreScaledWithTheRangeOfTheCallThatTakesThem) {
  struct Case {
    int byte, min, max, expected;
  };
  // The expected values fit min + byte * (max - min - 1) / 255, rounded down. For 1 to 11, byte
  // 128 gives 1 + 4.5, so 5, and 254 gives 1 + 8.96, so 9. The maximum is exclusive, and only byte
  // 255 reaches the value just below it.
  const Case cases[] = {{0, 1, 11, 1},  {128, 1, 11, 5}, {254, 1, 11, 9}, {255, 1, 11, 10},
                        {127, 0, 3, 0}, {128, 0, 3, 1},  {254, 0, 3, 1},  {255, 0, 3, 2}};
  for (const Case& scaled : cases) {
    SCOPED_TRACE(::testing::Message() << scaled.byte << " for " << scaled.min << " to " << scaled.max);
    queue() = {scaled.byte};
    EXPECT_EQ(SolvaneGamesRNGProvider::GetResultFromRNG(scaled.min, scaled.max), scaled.expected);
  }
  // Two equal bytes give 10 and 100, so the queue holds raw bytes and the range comes in when one
  // is taken.
  queue() = {255, 255};
  EXPECT_EQ(SolvaneGamesRNGProvider::GetResultFromRNG(1, 11), 10);
  EXPECT_EQ(SolvaneGamesRNGProvider::GetResultFromRNG(1, 101), 100);
  EXPECT_THAT(queue(), IsEmpty());
  // Taking the last byte does not refill the queue; a request waits for the next call that finds
  // it empty.
  EXPECT_EQ(BulkRequests(), 0u);
}

TEST_F(SolvaneGamesRNGProviderTest, ARefillQueuesTheServedBytesRowByRowAndAnswersFromTheFirst) {
  const int answer = SolvaneGamesRNGProvider::GetResultFromRNG(1, 11);
  EXPECT_EQ(BulkRequests(), 1u);
  const std::optional<SlotGrid> served = Received();
  ASSERT_TRUE(served);
  std::deque<int> bytes;
  for (const std::vector<int>& row : *served) bytes.insert(bytes.end(), row.begin(), row.end());
  // With a single byte nothing would be left over and the comparison of the queue would say
  // little.
  ASSERT_GT(bytes.size(), 1u);
  EXPECT_EQ(answer, SolvaneGamesRNGProvider::Scale(bytes.front(), 1, 11));
  bytes.pop_front();
  EXPECT_EQ(queue(), bytes);

  // The restart drops the bytes still queued, which would otherwise be used up before a new
  // request. The fixed body then shows the order: 1 is the answer and 2, 3, 4 remain.
  RestartRuntime();
  Configure();
  BulkFault(PeerFault::Body("[[1,2],[3,4]]"));
  EXPECT_EQ(SolvaneGamesRNGProvider::GetResultFromRNG(0, 256), SolvaneGamesRNGProvider::Scale(1, 0, 256));
  EXPECT_THAT(queue(), ElementsAre(2, 3, 4));
}

TEST_F(SolvaneGamesRNGProviderTest, ValuesNoByteCanTakeAreDropped) {
  BulkFault(PeerFault::Body("[[7,256,-1],[300,9,1000]]"));
  // Of the six values only 7 and 9 lie within 0 to 255. The first answers the call, and for the
  // range 0 to 256 scaling leaves a byte as it is.
  EXPECT_EQ(SolvaneGamesRNGProvider::GetResultFromRNG(0, 256), SolvaneGamesRNGProvider::Scale(7, 0, 256));
  EXPECT_THAT(queue(), ElementsAre(9));
}

struct FailureCase {
  const char* label;
  std::optional<PeerFault> fault;
  // How the provider's error line begins; empty for none.
  std::string error;
  bool refused = false;
};

// The first three rows and the last give an error line. The bodies without a usable byte are
// failures too, but silent ones, including the row whose values all fall outside the byte range.
const FailureCase kFailures[] = {
    {"an HTTP error status", PeerFault::Status(503, "down"),
     "getnextuintbulk: HTTP Error: HTTP/1.1 503 Service Unavailable"},
    {"a reply slower than the time-out", PeerFault::Slow(20s), "getnextuintbulk: Error: "},
    {"a truncated reply", PeerFault::Truncated(3), "getnextuintbulk: Error: "},
    {"[]", PeerFault::Body("[]"), ""},
    {"[[]]", PeerFault::Body("[[]]"), ""},
    {"a body that is no JSON", PeerFault::Body("[[1,2"), ""},
    {"rows of unequal length", PeerFault::Body("[[1,2],[3]]"), ""},
    {"only values outside 0 to 255", PeerFault::Body("[[256,-1],[1000,-300]]"), ""},
    // Last: nothing listens on the peers' port from here on.
    {"a refused connection", std::nullopt, "getnextuintbulk: Error: Failed to connect", true},
};

// The answer 0 lies below the minimum of 1, so a caller can tell a failure from a real draw of 1
// to 10.
TEST_F(SolvaneGamesRNGProviderTest, EveryFailureAnswersZeroAndSendsNothingMoreWithinTheBackOff) {
  for (const FailureCase& failure : kFailures) {
    SCOPED_TRACE(failure.label);
    RestartRuntime();
    Configure();
    peers.server().ClearFaults();
    if (failure.fault) BulkFault(*failure.fault);
    if (failure.refused) peers.Stop();
    const std::size_t before = failure.refused ? 0 : BulkRequests();

    // Real time is measured here, since the refill blocks inside the call and the runtime's clock
    // does not show that.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SolvaneGamesRNGProvider::GetResultFromRNG(1, 11), 0);
    // The peer would hold the reply for 20 s; the refill gives up after its time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_THAT(queue(), IsEmpty());
    if (failure.error.empty()) {
      EXPECT_THAT(TakeErrors(), IsEmpty());
    } else {
      EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(failure.error)));
    }

    // Four of the five seconds have passed, so the second call must fail quietly, with neither a
    // request nor another error line.
    runtime.AdvanceSeconds(kBackOff - 1.0);
    EXPECT_EQ(SolvaneGamesRNGProvider::GetResultFromRNG(1, 11), 0);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // The stopped server can neither be counted nor asked again, so the remaining checks do not
    // apply to this row.
    if (failure.refused) continue;
    EXPECT_EQ(BulkRequests(), before + 1);

    // Once the back-off is over the next call refills again.
    peers.server().ClearFaults();
    // Four and two seconds make six, which is past the back-off of five.
    runtime.AdvanceSeconds(2.0);
    // A served byte scales to at least 1, so this tells a real draw from the failure answer.
    EXPECT_EQ(SolvaneGamesRNGProvider::GetResultFromRNG(1, 11) >= 1, true);
    EXPECT_EQ(BulkRequests(), before + 2);
  }
}

TEST_F(SolvaneGamesRNGProviderTest, AFailedDrawIsTakenFromTheEnginesGeneratorNotAsSymbolZero) {
  BulkFault(PeerFault::Status(500));
  // Symbol 0 has no weight: only a failed draw taken as a value of 0 could land it.
  SlotMachineBuilder builder("Slot");
  builder.Reels(3, 5, 1).SpriteSymbol("Blank", {1.0f, 1.0f}, 0);
  // Blank holds index 0, which puts Seven at 3, the member that the set below names.
  for (const char* name : {"Cherry", "Bell", "Seven"}) builder.SpriteSymbol(name, {1.0f, 1.0f});
  builder.Line({2, 2, 2}).Set("Sevens", SetsType::normal, {3}, {0, 0, 20}).Configure([](SlotConfig& config) {
    // Makes the machine draw its symbols through the remote provider, so the spin meets the
    // failing service.
    config.activeRNG = pRNGs::RngSolvaneGamesProvider;
  });
  Slot& slot = Create(builder);
  slot.spin(true);
  ASSERT_TRUE(LandWithin(slot, 10.0));
  for (const std::vector<int>& reel : slot.getResultArray()) {
    for (const int symbol : reel) EXPECT_GE(symbol, 1);
  }
  // One refill failed; the rest of the spin's draws fell within its back-off.
  EXPECT_EQ(BulkRequests(), 1u);
  EXPECT_THAT(TakeErrors(), ElementsAre("getnextuintbulk: HTTP Error: HTTP/1.1 500 Internal Server Error"));
}

}  // namespace
