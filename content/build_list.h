#pragma once

#include "content/scenes/deployment.h"

namespace content {

// The game's scenes by build index. Every scene-index setting of the scenes is taken from here.
enum BuildIndex : int {
  kSplashScene = 0,
  kLoginScene = 1,
  kMainMenuScene = 2,
  kGameScene = 3,
  // The backend client's demo screens come after the game's scenes; the game never loads them.
  kDemoScene = 4,
  kDemoMatchScene = 5,
  kDemoMessagesScene = 6,
  kDemoShopScene = 7,
  kDemoOutsideSiteScene = 8,
  kVideoPokerScene = 9,
  kRunnerScene = 10,
};

// The login scene's name, which the splash loads it by.
inline constexpr const char* kLoginSceneName = "Login";

// Registers the scenes with the current Runtime, in build-index order, and makes their
// templates for the deployment.
void RegisterBuildList(const Deployment& deployment = {});

}  // namespace content
