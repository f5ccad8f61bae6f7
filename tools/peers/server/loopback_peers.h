#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "tools/peers/server/backend/backend_service.h"
#include "tools/peers/server/peer_server.h"
#include "tools/peers/server/random_number_service.h"
#include "tools/peers/server/remote_config_service.h"
#include "tools/peers/server/rewards_service.h"
#include "tools/peers/server/server_script.h"

namespace peers {

// Every service the game talks to, on one loopback server. A new service is one more member
// that registers its routes in its constructor, before the server starts.
class LoopbackPeers {
 public:
  struct Options {
    int port = 0;
    std::filesystem::path dataFolder{};
    // The random-number service's seed; without one it draws from the system's entropy, so
    // that sessions differ.
    std::optional<std::uint32_t> seed{};
    std::size_t requestLogLimit = PeerServer::Options{}.requestLogLimit;
  };

  explicit LoopbackPeers(const Options& options);
  // Stops first: a request still being served must not outlive the services it reads.
  ~LoopbackPeers() { Stop(); }
  LoopbackPeers(const LoopbackPeers&) = delete;
  LoopbackPeers& operator=(const LoopbackPeers&) = delete;

  PeerServer& server() { return server_; }
  RandomNumberService& randomNumbers() { return randomNumbers_; }
  RewardsService& rewards() { return rewards_; }
  RemoteConfigService& remoteConfig() { return remoteConfig_; }
  ServerScript& serverScript() { return serverScript_; }
  BackendService& backend() { return backend_; }

  void Start() { server_.Start(); }
  void Stop() { server_.Stop(); }
  std::string Url(std::string_view path) const { return server_.Url(path); }

 private:
  PeerServer server_;
  RandomNumberService randomNumbers_;
  RewardsService rewards_;
  RemoteConfigService remoteConfig_;
  BackendService backend_;
  ServerScript serverScript_;
};

}  // namespace peers
