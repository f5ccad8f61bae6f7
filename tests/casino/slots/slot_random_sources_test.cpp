#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "casino/slots/mersenne_twister.h"
#include "casino/slots/rn_crypto.h"
#include "casino/slots/rng_manager.h"
#include "engine/math/session_seed.h"
#include "tests/support/engine_test.h"

namespace {

class SlotRandomSourcesTest : public test_support::EngineTest {};

TEST_F(SlotRandomSourcesTest, EachSourceDrawsInItsOwnRange) {
  constexpr std::uint32_t kTop = std::numeric_limits<std::uint32_t>::max();
  const struct {
    const char* name;
    pRNGs source;
    std::uint32_t low;
    std::uint32_t high;
  } cases[] = {
      // The engine's and the cryptographic sources leave the maximum out.
      {"engine", pRNGs::RngNativeDotNet, 1, 10},
      // The twister reaches 11 only for its top output (below).
      {"twister", pRNGs::RngMersenneTwister, 1, 11},
      {"cryptographic", pRNGs::RngCryptoServiceProvider, 1, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<int, 12> seen{};
    for (int draw = 0; draw < 20000; ++draw) {
      const std::uint32_t value = RNGManager::getRandomRange(c.source, 1, 11);
      ASSERT_GE(value, c.low);
      ASSERT_LE(value, c.high);
      ++seen[value];
    }
    // Every value below the maximum comes out, about as often as the others.
    for (std::uint32_t value = 1; value <= 10; ++value) {
      EXPECT_NEAR(seen[value], 2000, 300) << value;
    }
  }
  EXPECT_EQ(MersenneTwister::ScaleToRange(kTop, 1, 11), 11u);
  EXPECT_EQ(MersenneTwister::ScaleToRange(kTop - 1, 1, 11), 10u);
  EXPECT_EQ(MersenneTwister::ScaleToRange(0, 1, 11), 1u);
  EXPECT_THROW(MersenneTwister(1).NextUInt32(5, 5), std::out_of_range);
  // Beyond the four sources, and a remote source with no provider yet.
  EXPECT_EQ(RNGManager::getRandomRange(static_cast<pRNGs>(4), 1, 11), 0u);
  EXPECT_EQ(RNGManager::getRandomRange(static_cast<pRNGs>(-1), 1, 11), 0u);
  EXPECT_EQ(RNGManager::getRandomRange(pRNGs::RngSolvaneGamesProvider, 1, 11), 0u);
  RNGManager::SetRemoteProvider([](int min, int max) { return min + max; });
  EXPECT_EQ(RNGManager::getRandomRange(pRNGs::RngSolvaneGamesProvider, 1, 11), 12u);
}

TEST_F(SlotRandomSourcesTest, EveryMachineOnTheTwisterDrawsFromOneSequence) {
  engine::SessionSeed::Set(77);
  std::vector<std::uint32_t> interleaved;
  // Two machines taking turns are one caller to the shared twister.
  for (int i = 0; i < 6; ++i) interleaved.push_back(RNGManager::getRandomRange(pRNGs::RngMersenneTwister, 0, 1000));
  RestartRuntime();
  engine::SessionSeed::Set(77);
  MersenneTwister& shared = RNGManager::rng();
  EXPECT_EQ(&shared, &RNGManager::rng());
  std::vector<std::uint32_t> alone;
  for (int i = 0; i < 6; ++i) alone.push_back(shared.NextUInt32(0, 1000));
  EXPECT_EQ(interleaved, alone) << "one sequence, and the session seed gives the same one again";
  // Seeded the published way from a 31-bit seed: the standard first output for seed 5489.
  EXPECT_EQ(MersenneTwister(5489).NextUInt32(), 3499211612u);
}

TEST_F(SlotRandomSourcesTest, TheCryptographicRangeRefusesEmptyAndTooWideRanges) {
  const struct {
    int min;
    int max;
  } refused[] = {{5, 5}, {5, 4}, {std::numeric_limits<int>::min(), 1}, {-2, std::numeric_limits<int>::max()}};
  for (const auto& range : refused) {
    EXPECT_THROW(RNCrypto::GetRandomIntBetween(range.min, range.max), std::invalid_argument) << range.min;
  }
  // The widest accepted span is 2^31 itself.
  const int wide = RNCrypto::GetRandomIntBetween(std::numeric_limits<int>::min(), 0);
  EXPECT_LT(wide, 0);
  EXPECT_EQ(RNGCrypto::GetRandomIntBetween(7, 8), 7);
}

}  // namespace
