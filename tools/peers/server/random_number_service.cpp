/*
 * Answers two GET paths with a JSON array of reels, each an array of random numbers. Answer lets
 * query parameters override the stored shape and passes the checked sizes to Draw. One mutex
 * guards both the shape and the generator, whose state advances with each draw.
 */
#include "tools/peers/server/random_number_service.h"

#include <charconv>
#include <optional>
#include <string>

namespace peers {
namespace {

constexpr int kLargestDimension = 1000;

// The query value of `name` as a whole number in 1..`largest`, the fallback when absent,
// nothing when malformed or out of range.
std::optional<int> Dimension(const httplib::Request& request, const std::string& name, int fallback, int largest) {
  if (!request.has_param(name)) return fallback;
  const std::string text = request.get_param_value(name);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "5x" parses as 5 but stops short of the end, so it is refused; an empty value fails to parse.
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > largest) return std::nullopt;
  return value;
}

}  // namespace

RandomNumberService::RandomNumberService(PeerRoutes& routes, std::uint32_t seed) : random_(seed) {
  routes.Get(std::string(kGridPath), [this](const auto& request, auto& response) { Answer(request, response, false); });
  routes.Get(std::string(kBulkPath), [this](const auto& request, auto& response) { Answer(request, response, true); });
}

void RandomNumberService::SetShape(const ReelGridShape& shape) {
  const std::lock_guard lock(mutex_);
  shape_ = shape;
}

void RandomNumberService::Answer(const httplib::Request& request, httplib::Response& response, bool bytes) {
  ReelGridShape shape;
  {
    // The lock must be released before Draw, which takes the same non-recursive mutex.
    const std::lock_guard lock(mutex_);
    shape = shape_;
  }
  const auto reels = Dimension(request, "reels", shape.reels, kLargestDimension);
  const auto rows = Dimension(request, "rows", shape.rows, kLargestDimension);
  const auto symbols = Dimension(request, "symbols", shape.symbols, 1 << 30);
  if (!reels || !rows || !symbols) {
    ReplyBadRequest(response, "reels and rows must be whole numbers from 1 to 1000, symbols a positive whole number");
    return;
  }
  // The bulk path ignores the value of symbols, but a malformed one has already been refused.
  ReplyJson(response, Draw(*reels, *rows, bytes ? 256 : *symbols));
}

nlohmann::json RandomNumberService::Draw(int reels, int rows, int bound) {
  // Both ends are inclusive: a bound of 256 gives 0 to 255.
  std::uniform_int_distribution<int> value(0, bound - 1);
  // Held for the whole grid, so concurrent requests cannot interleave their draws.
  const std::lock_guard lock(mutex_);
  nlohmann::json grid = nlohmann::json::array();
  for (int reel = 0; reel < reels; ++reel) {
    nlohmann::json column = nlohmann::json::array();
    for (int row = 0; row < rows; ++row) column.push_back(value(random_));
    grid.push_back(std::move(column));
  }
  return grid;
}

}  // namespace peers
