#pragma once

#include <string>

#include "backend/drennic_settings.h"

namespace content {

// What a deployment sets for the scenes: the backend's addresses, signing key and shared guest
// account, the backend leaderboard of the game's scores, and the purchase page's host while the
// remote settings name none. The game executable fills it from its flags; tests point it at their
// peers.
struct Deployment {
  Drennic::DrennicSettings backend;
  std::string leaderboardId = "1";
  std::string purchaseGatewayHost = "pay.solvane-games.example";
};

}  // namespace content
