#include "tools/peers/server/loopback_peers.h"

namespace peers {

LoopbackPeers::LoopbackPeers(const Options& options)
    : server_({options.port, options.dataFolder}),
      randomNumbers_(server_.routes(), options.seed),
      rewards_(server_.routes(), server_.database()),
      remoteConfig_(server_.routes()),
      serverScript_(server_.routes()),
      backend_(server_.routes(), server_.database()) {}

}  // namespace peers
