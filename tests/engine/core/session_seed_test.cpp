#include "engine/math/session_seed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/crypto_bytes.h"
#include "engine/math/random.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// What one session draws from each entropy consumer, in one interleaved order.
struct Draws {
  std::vector<int> shared;
  std::vector<std::uint32_t> fromEntropy;
  std::vector<std::uint8_t> bytes;

  bool operator==(const Draws&) const = default;
};

Draws Draw() {
  Draws draws;
  for (int i = 0; i < 4; ++i) {
    draws.shared.push_back(Random::Range(0, 1'000'000));
    // Two sources made back to back: each takes its own seed.
    draws.fromEntropy.push_back(RandomSource::FromEntropy().NextUInt32());
    draws.fromEntropy.push_back(RandomSource::FromEntropy().NextUInt32());
    std::array<std::uint8_t, 7> bytes{};
    CryptoBytes::Fill(bytes);
    draws.bytes.insert(draws.bytes.end(), bytes.begin(), bytes.end());
  }
  return draws;
}

class SessionSeedTest : public test_support::EngineTest {};

TEST_F(SessionSeedTest, OneSeedGivesOneSessionAndAnotherSeedAnother) {
  SessionSeed::Set(2024);
  const Draws first = Draw();
  RestartRuntime();
  SessionSeed::Set(2024);
  const Draws again = Draw();
  RestartRuntime();
  SessionSeed::Set(2025);
  const Draws other = Draw();

  EXPECT_EQ(first, again);
  EXPECT_NE(first.shared, other.shared);
  EXPECT_NE(first.fromEntropy, other.fromEntropy);
  EXPECT_NE(first.bytes, other.bytes);
  EXPECT_NE(first.fromEntropy[0], first.fromEntropy[1]);
  // The shared generator starts from the seed itself.
  RandomSource fromSeed(2024);
  EXPECT_EQ(first.shared[0], fromSeed.Range(0, 1'000'000));
}

TEST_F(SessionSeedTest, WithoutASeedEntropyComesFromTheSystem) {
  SessionSeed::Set(7);
  RestartRuntime();
  EXPECT_EQ(SessionSeed::Get(), std::nullopt) << "a new runtime clears the seed";
  EXPECT_EQ(Random::Range(0, 1'000'000), RandomSource().Range(0, 1'000'000)) << "the shared generator's usual start";
  // 16 bytes or two 32-bit seeds from the system repeating would be a broken source.
  const Draws first = Draw();
  const Draws second = Draw();
  EXPECT_NE(first.fromEntropy, second.fromEntropy);
  EXPECT_NE(first.bytes, second.bytes);
}

TEST_F(SessionSeedTest, CryptoBytesFillEveryByteOfAnyLength) {
  for (const bool seeded : {false, true}) {
    SCOPED_TRACE(seeded ? "seeded" : "system");
    if (seeded) SessionSeed::Set(99);
    // Over many fills every byte position takes many values, the tail of an odd length too.
    std::array<std::vector<bool>, 5> seen;
    for (auto& values : seen) values.assign(256, false);
    for (int fill = 0; fill < 2000; ++fill) {
      std::array<std::uint8_t, 5> bytes{};
      CryptoBytes::Fill(bytes);
      for (std::size_t i = 0; i < bytes.size(); ++i) seen[i][bytes[i]] = true;
    }
    for (const auto& values : seen) EXPECT_GT(std::count(values.begin(), values.end(), true), 240);
    CryptoBytes::Fill({});
  }
}

}  // namespace
}  // namespace engine
