#include "casino/slots/solvane_games_rng_provider.h"

#include <optional>
#include <string_view>

#include "casino/slots/integer_grid.h"
#include "casino/slots/rng_manager.h"
#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"

namespace {

constexpr std::string_view kResultPath = "/api/v1/getnext";
constexpr std::string_view kBulkPath = "/api/v1/getnextuintbulk";
constexpr int kLargestByte = 255;

engine::Resettable<SolvaneGamesRNGSettings> providerSettings;
engine::Resettable<std::deque<int>> queue;
// When the last refill failed, in real seconds since the Runtime started.
engine::Resettable<std::optional<float>> lastFailure;

// The grid of a completed bulk request, with its log line; none on any failure.
std::optional<SlotGrid> BulkReply(const engine::HttpRequest& request) {
  const std::string_view page = kBulkPath.substr(kBulkPath.rfind('/') + 1);
  switch (request.result()) {
    case engine::HttpResult::Success:
      engine::Log::Info("{}:\nReceived: {}", page, request.text());
      return ReadIntegerGrid(request.text());
    case engine::HttpResult::ProtocolError:
      engine::Log::Error("{}: HTTP Error: {}", page, request.error());
      return std::nullopt;
    default:
      engine::Log::Error("{}: Error: {}", page, request.error());
      return std::nullopt;
  }
}

bool InBackOff() {
  return lastFailure.get() &&
         engine::Time::realtimeSinceStartup() - *lastFailure.get() < providerSettings.get().backOffSeconds;
}

// Holds the frame until the bulk reply is in or the time-out ends; queues its bytes row by row.
// Answers whether anything usable came.
bool Refill() {
  queue.get().clear();
  if (InBackOff()) return false;
  const double timeout = providerSettings.get().timeoutSeconds;
  engine::HttpRequestOptions options;
  options.timeoutSeconds = timeout;
  engine::HttpClient& client = engine::HttpClient::Current();
  const engine::HttpRequest request = client.Get(SolvaneGamesRNGProvider::BulkAddress(), {}, options);
  client.Wait(request, timeout);
  if (const std::optional<SlotGrid> grid = BulkReply(request)) {
    for (const std::vector<int>& row : *grid) {
      for (const int value : row) {
        // A value no byte can take is not scaled into some symbol: it is left out.
        if (value >= 0 && value <= kLargestByte) queue.get().push_back(value);
      }
    }
  }
  if (queue.get().empty()) {
    lastFailure = engine::Time::realtimeSinceStartup();
    return false;
  }
  lastFailure = std::nullopt;
  return true;
}

}  // namespace

void SolvaneGamesRNGProvider::Configure(const SolvaneGamesRNGSettings& settings) {
  providerSettings = settings;
  RNGManager::SetRemoteProvider(&SolvaneGamesRNGProvider::GetResultFromRNG);
}

const SolvaneGamesRNGSettings& SolvaneGamesRNGProvider::settings() { return providerSettings.get(); }

std::string SolvaneGamesRNGProvider::ResultAddress() {
  return providerSettings.get().baseAddress + std::string(kResultPath);
}

std::string SolvaneGamesRNGProvider::BulkAddress() {
  return providerSettings.get().baseAddress + std::string(kBulkPath);
}

int SolvaneGamesRNGProvider::GetResultFromRNG(int min, int max) {
  if (queue.get().empty() && !Refill()) {
    RNGManager::ReportRemoteFailure();
    return 0;
  }
  const int byte = queue.get().front();
  queue.get().pop_front();
  return Scale(byte, min, max);
}

std::deque<int>& SolvaneGamesRNGProvider::rngResultQueue() { return queue.get(); }

int SolvaneGamesRNGProvider::Scale(int byte, int min, int max) {
  // Each step rounds to single precision on its own (the build contracts no multiply-add).
  const float span = static_cast<float>(max - 1) - static_cast<float>(min);
  const float fraction = static_cast<float>(byte) / static_cast<float>(kLargestByte);
  const float scaled = span * fraction + static_cast<float>(min);
  return static_cast<int>(scaled);
}
