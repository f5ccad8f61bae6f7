#pragma once

#include <cstdint>
#include <string>

namespace Drennic {

// The deployment's backend settings, filled by the app or its content at boot (tests set them).
// The loopback peer that stands in for the backend reads the same struct (the signing key and
// the shared guest account), so it holds plain values only.
struct DrennicSettings {
  std::string urlRootProduction;
  std::string urlRootStage;
  bool useStage = false;
  // Shared with the backend; empty sends requests unsigned.
  std::string secretKey;
  // Sent with every request as "Timezone" when not empty.
  std::string timezone;
  // The outside site's account bridge under the root address, which checks a password typed in
  // the clear against the site's own accounts.
  std::string outsideSiteLoginPath = "extra/login_wordpress.php";
  // The shared guest account, which the login gate signs in with and the backend keeps.
  std::string guestUsername;
  std::string guestPassword;
  // How long one request may take, connect and transfer, before it fails in the transport's
  // words; 0 means no limit.
  double requestTimeoutSeconds = 30.0;
  // Logs every request and reply, with passwords, session tokens and reset codes masked.
  bool logDebugInfo = false;
  // Real seconds between automatic pings; 0 or less switches them off.
  float pingIntervalSeconds = 30.0f;
  // How recently an account must have been seen to count as online, and as playing.
  std::int32_t onlineSeconds = 120;
  std::int32_t playingSeconds = 120;
  bool dontDestroyOnLoad = true;
  bool setAsDefaultSocialPlatform = false;
  // Named messages that the platform's show-achievements and show-leaderboard operations send
  // to the manager's UI objects.
  std::string achievementUIFunction;
  std::string leaderboardUIFunction;
};

}  // namespace Drennic
