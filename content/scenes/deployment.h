#pragma once

#include <string>

#include "backend/drennic_settings.h"

namespace content {

// The rewards service's base addresses (each ends with "/") and this game's id there.
struct RewardsDeployment {
  std::string productionEndpoint;
  std::string stagingEndpoint;
  bool useStaging = false;
  std::string gameId = "solvane-casino";
};

// What a deployment sets for the scenes: the backend's addresses, signing key and shared guest
// account, the backend leaderboard of the game's scores, the purchase page's host while the
// remote settings name none, and the rewards service. The game executable fills it from its
// flags; tests point it at their peers.
struct Deployment {
  Drennic::DrennicSettings backend;
  std::string leaderboardId = "1";
  std::string purchaseGatewayHost = "pay.solvane-games.example";
  RewardsDeployment rewards;
};

}  // namespace content
