/*
 * Checks the device's identifier, its configured settings and its record of opened addresses, each
 * across runtime restarts. The identifier follows the data folder, while settings and addresses
 * last only as long as the runtime.
 */
#include "engine/services/device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/services/services.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

using DeviceTest = test_support::EngineTest;

TEST_F(DeviceTest, KeepsItsIdentifierAcrossRunsOnTheSameDataFolder) {
  test_support::TempFolder device;
  // A second folder stands for another device, showing that the identifier comes from the folder
  // and is not a constant.
  test_support::TempFolder otherDevice;
  Services::Configure({.dataFolder = device.path()});
  const std::string first = Device::uniqueIdentifier();
  EXPECT_THAT(first, MatchesRegex("[0-9a-f]{32}"));
  RestartRuntime();
  Services::Configure({.dataFolder = device.path()});
  EXPECT_EQ(Device::uniqueIdentifier(), first);
  RestartRuntime();
  Services::Configure({.dataFolder = otherDevice.path()});
  EXPECT_NE(Device::uniqueIdentifier(), first);
}

TEST_F(DeviceTest, AnswersItsSettingsAndRecordsOpenedAddresses) {
  Services::Configure({.internetReachable = false, .applicationVersion = "2.3.4"});
  EXPECT_FALSE(Device::internetReachable());
  EXPECT_EQ(Device::applicationVersion(), "2.3.4");
  Device::OpenUrl("https://example.com/help");
  Device::OpenUrl("mailto:support@example.com");
  EXPECT_THAT(Device::openedUrls(), ElementsAre("https://example.com/help", "mailto:support@example.com"));
  // Nothing is configured after this restart, so the last check also shows that the internet
  // counts as reachable by default.
  RestartRuntime();
  EXPECT_TRUE(Device::openedUrls().empty());
  EXPECT_TRUE(Device::internetReachable());
}

}  // namespace
}  // namespace engine
