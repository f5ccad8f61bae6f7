#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/peers/server/peer_server.h"

namespace test_support {

// The fields of the score posts the backend received, oldest first.
inline std::vector<std::map<std::string, std::string>> ScorePosts(const peers::PeerServer& server) {
  std::vector<std::map<std::string, std::string>> posts;
  for (const peers::RecordedRequest& request : server.Requests("/backend/leaderboards.php")) {
    std::map<std::string, std::string> fields(request.fields.begin(), request.fields.end());
    if (fields["action"] == "score") posts.push_back(fields);
  }
  return posts;
}

}  // namespace test_support
