#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string_view>

#include "tools/peers/server/peer_server.h"

namespace peers {

// Element [reel][row] of a grid is a symbol index below `symbols`.
struct ReelGridShape {
  int reels = 5;
  int rows = 3;
  int symbols = 10;
};

// The random-number service: whole reel grids and bulk bytes, drawn from a seeded generator so
// that a test sees the same numbers on every run. Query parameters "reels", "rows" and
// "symbols" override the configured shape for one request.
class RandomNumberService {
 public:
  static constexpr std::string_view kGridPath = "/rng/api/v1/getnext";
  static constexpr std::string_view kBulkPath = "/rng/api/v1/getnextuintbulk";
  static constexpr std::string_view kBase = "/rng";

  RandomNumberService(PeerRoutes& routes, std::uint32_t seed);

  void SetShape(const ReelGridShape& shape);

 private:
  void Answer(const httplib::Request& request, httplib::Response& response, bool bytes);
  nlohmann::json Draw(int reels, int rows, int bound);

  std::mutex mutex_;
  std::mt19937 random_;
  ReelGridShape shape_;
};

}  // namespace peers
