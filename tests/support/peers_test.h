#pragma once

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tools/peers/server/loopback_peers.h"

namespace test_support {

// A test with the loopback peers listening on a free port, their data in a fresh folder.
class PeersTest : public ::testing::Test {
 protected:
  PeersTest();

  TempFolder peersData;
  peers::LoopbackPeers peers;
};

}  // namespace test_support
