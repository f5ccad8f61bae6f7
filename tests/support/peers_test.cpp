/*
 * Starts the peers during construction, so tests find them already listening.
 */
#include "tests/support/peers_test.h"

namespace test_support {

// The folder member is declared before the peers, so its path exists here.
LoopbackPeersHost::LoopbackPeersHost() : peers({.port = 0, .dataFolder = peersData.path(), .seed = 7}) {
  peers.Start();
}

}  // namespace test_support
