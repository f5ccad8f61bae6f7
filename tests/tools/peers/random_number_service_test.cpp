/*
 * Checks the random number service through its HTTP replies: the shape and range of the grids, how
 * the seed decides the numbers, and which queries are refused. Helpers fetch a grid as JSON and
 * flatten it for range checks. The seed tests compare the first grid of separate servers, so
 * nothing may be drawn from a server before that grid.
 */
#include "tools/peers/server/random_number_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/peers_test.h"

namespace peers {
namespace {

using ::testing::Each;
using ::testing::SizeIs;

class RandomNumberServiceTest : public test_support::PeersTest {
 protected:
  nlohmann::json Fetch(std::string_view path, const std::string& query = "") {
    httplib::Client client("127.0.0.1", peers.server().port());
    const auto reply = client.Get(std::string(path) + query);
    EXPECT_TRUE(reply);
    EXPECT_EQ(reply->status, 200) << reply->body;
    return nlohmann::json::parse(reply->body);
  }

  // Goes column by column, so [[1,2],[3,4]] becomes 1, 2, 3, 4.
  static std::vector<int> Flatten(const nlohmann::json& grid) {
    std::vector<int> values;
    for (const auto& column : grid) {
      for (const auto& value : column) values.push_back(value.get<int>());
    }
    return values;
  }
};

TEST_F(RandomNumberServiceTest, AnswersGridsOfTheRequestedShape) {
  // A parameter left out of the query takes its default, here 5 reels, 3 rows and 10 symbols:
  // "?rows=1" gives 5 columns of one value, each from 0 to 9.
  const struct {
    const char* query;
    std::size_t reels;
    std::size_t rows;
    int symbols;
  } cases[] = {
      {"", 5, 3, 10},
      {"?reels=3&rows=4&symbols=2", 3, 4, 2},
      {"?rows=1", 5, 1, 10},
      {"?reels=1&rows=1&symbols=1", 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const nlohmann::json grid = Fetch(RandomNumberService::kGridPath, c.query);
    ASSERT_THAT(grid, SizeIs(c.reels));
    for (const auto& column : grid) EXPECT_THAT(column, SizeIs(c.rows));
    EXPECT_THAT(Flatten(grid), Each(::testing::AllOf(::testing::Ge(0), ::testing::Lt(c.symbols))));
  }
  // Changes the defaults on the running server, so a query without parameters now gets 4 columns.
  peers.randomNumbers().SetShape({.reels = 4, .rows = 2, .symbols = 3});
  EXPECT_THAT(Fetch(RandomNumberService::kGridPath), SizeIs(4u));
}

TEST_F(RandomNumberServiceTest, BulkBytesCoverTheWholeByteRange) {
  // 40 * 25 = 1000 values are enough for the two ends of the range to show up.
  const std::vector<int> values = Flatten(Fetch(RandomNumberService::kBulkPath, "?reels=40&rows=25"));
  ASSERT_THAT(values, SizeIs(1000u));
  EXPECT_THAT(values, Each(::testing::AllOf(::testing::Ge(0), ::testing::Le(255))));
  // With even draws, a value misses 0 to 7 with a chance of 248/256, and all 1000 miss it with one
  // of about 10^-14. The same holds for 248 to 255 at the upper end.
  EXPECT_LT(*std::min_element(values.begin(), values.end()), 8);
  EXPECT_GT(*std::max_element(values.begin(), values.end()), 247);
}

// Starts the server itself, so it takes one that is not running yet and is called once for each.
nlohmann::json FirstGridOf(LoopbackPeers& server) {
  server.Start();
  httplib::Client client("127.0.0.1", server.server().port());
  return nlohmann::json::parse(client.Get(std::string(RandomNumberService::kGridPath))->body);
}

TEST_F(RandomNumberServiceTest, TheSameSeedDrawsTheSameNumbers) {
  // The 7 has to match the seed of the fixture's own server, whose first grid is the reference.
  LoopbackPeers sameSeed({.seed = 7});
  LoopbackPeers otherSeed({.seed = 8});
  const nlohmann::json grid = Fetch(RandomNumberService::kGridPath);
  EXPECT_EQ(FirstGridOf(sameSeed), grid);
  EXPECT_NE(FirstGridOf(otherSeed), grid);
}

// Unseeded sessions would otherwise all be served the same grids (one in 10^15 that two match).
TEST_F(RandomNumberServiceTest, WithoutASeedEachServerDrawsFromTheSystemsEntropy) {
  // Default options carry no seed, unlike those of the two servers in the test above.
  LoopbackPeers first(LoopbackPeers::Options{});
  LoopbackPeers second(LoopbackPeers::Options{});
  EXPECT_NE(FirstGridOf(first), FirstGridOf(second));
}

TEST_F(RandomNumberServiceTest, RefusesMalformedShapes) {
  httplib::Client client("127.0.0.1", peers.server().port());
  // One case for each way to be wrong: zero, no number, negative, too large, trailing text after a
  // valid number, and an empty value. "2x" would pass if the parser stopped at the first character
  // that is not a digit.
  for (const char* query : {"?reels=0", "?rows=abc", "?symbols=-1", "?reels=1001", "?rows=2x", "?symbols="}) {
    const auto reply = client.Get(std::string(RandomNumberService::kGridPath) + query);
    ASSERT_TRUE(reply) << query;
    EXPECT_EQ(reply->status, 400) << query;
  }
}

}  // namespace
}  // namespace peers
