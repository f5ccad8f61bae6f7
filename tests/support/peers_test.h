#pragma once

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tools/peers/server/loopback_peers.h"

namespace test_support {

// The loopback peers listening on a free port, their data in a fresh folder.
struct LoopbackPeersHost {
  LoopbackPeersHost();

  TempFolder peersData;
  peers::LoopbackPeers peers;
};

// A test with the loopback peers and no engine; engine tests use PeersEngineTest (engine_test.h).
class PeersTest : public LoopbackPeersHost, public ::testing::Test {};

}  // namespace test_support
