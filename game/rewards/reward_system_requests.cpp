// The rewards web API. A request fails on a network error or an HTTP error status; each failure
// is an ordinary log line and leaves the previous value in place. Nothing is retried.
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/data/data_error.h"
#include "engine/net/http_client.h"
#include "engine/net/web_form.h"
#include "engine/services/device.h"
#include "game/managers/player_manager.h"
#include "game/rewards/reward_system_listener.h"

namespace {

constexpr const char* kConfigFailure = "There was a problem fetching the rewards config from server.";
// The service's wording, for the points too.
constexpr const char* kLeaderboardFailure = "There was a problem fetching the leaderboard from server.";

// The body as a decimal 32-bit integer; none, with the failure line, when the request failed or
// the body is something else.
std::optional<std::int32_t> IntegerReply(const engine::HttpRequest& request) {
  std::optional<std::int32_t> value;
  if (request.error().empty()) value = SolvaneGames::Rewards::ReadRewardsInteger(request.text());
  if (!value) engine::Log::Info(kLeaderboardFailure);
  return value;
}

}  // namespace

engine::Routine RewardSystemListener::FetchConfig() {
  const engine::HttpRequest request =
      co_await engine::HttpClient::Current().Get(CurrentEndpoint() + "api/v1/getconfig");
  if (!request.error().empty()) {
    engine::Log::Info(kConfigFailure);
    co_return;
  }
  try {
    clientConfig = engine::FromJson<SolvaneGames::Rewards::ClientConfig>(request.text());
  } catch (const engine::DataError&) {
    engine::Log::Info(kConfigFailure);
    co_return;
  }
  co_await FetchLeaderboardId();
}

engine::Routine RewardSystemListener::FetchLeaderboardId() {
  const engine::HttpRequest request =
      co_await engine::HttpClient::Current().Get(CurrentEndpoint() + "api/v1/getcurrentleaderboardid");
  if (const std::optional<std::int32_t> id = IntegerReply(request)) leaderboardId = *id;
}

engine::Routine RewardSystemListener::FetchRewardPoints() {
  const engine::HttpRequest request = co_await engine::HttpClient::Current().Get(
      CurrentEndpoint() + "api/v1/getuserrewards?userid=" + std::to_string(currentUserId));
  const std::optional<std::int32_t> points = IntegerReply(request);
  if (points && playerManager) playerManager->currentRewardPoints = *points;
}

engine::Routine RewardSystemListener::PostTimestep(SolvaneGames::Rewards::RewardTimestep step) {
  engine::WebForm form;
  form.AddField("userid", std::to_string(step.UserId));
  form.AddField("interval", std::to_string(step.Interval));
  form.AddField("gameid", step.GameId);
  form.AddField("hardwareid", engine::Device::uniqueIdentifier());
  engine::Log::Info("Updating timesteps");
  const engine::HttpRequest request =
      co_await engine::HttpClient::Current().Post(CurrentEndpoint() + "api/v1/newtimestep", form);
  engine::Log::Info("{}", request.error().empty() ? std::string("Timestep update complete!") : request.error());
}
