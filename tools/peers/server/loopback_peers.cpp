#include "tools/peers/server/loopback_peers.h"

namespace peers {

LoopbackPeers::LoopbackPeers(const Options& options)
    : server_({options.port, options.dataFolder, options.requestLogLimit}),
      randomNumbers_(server_.routes(), options.seed),
      rewards_(server_.routes(), server_.database()),
      remoteConfig_(server_.routes()),
      backend_(server_.routes(), server_.database()),
      serverScript_(server_.routes(), backend_.checks()) {}

}  // namespace peers
