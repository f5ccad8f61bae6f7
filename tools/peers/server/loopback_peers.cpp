/*
 * Builds the server first and passes its routes and database to the services; the script comes
 * last because it takes the backend's checks.
 */
#include "tools/peers/server/loopback_peers.h"

#include <random>

namespace peers {
namespace {

// A seed of 0 still counts; only an absent one draws from the random device.
std::uint32_t SeedOf(const LoopbackPeers::Options& options) {
  return options.seed ? *options.seed : std::random_device()();
}

}  // namespace

LoopbackPeers::LoopbackPeers(const Options& options)
    : server_({options.port, options.dataFolder, options.requestLogLimit}),
      randomNumbers_(server_.routes(), SeedOf(options)),
      rewards_(server_.routes(), server_.database()),
      remoteConfig_(server_.routes()),
      backend_(server_.routes(), server_.database()),
      serverScript_(server_.routes(), backend_.checks()) {}

}  // namespace peers
