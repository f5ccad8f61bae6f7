/*
 * Checks that anonymous sign-in fails until the services are initialized, and that the player id
 * it yields survives a runtime restart on the same data folder. Tasks are inspected right after
 * each call, with no frames run in between.
 */
#include "engine/services/authentication.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/services/services.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// Result throws when the task has failed, and the exception's message becomes the return value; a
// task without a failure gives an empty string.
std::string FailureOf(const Task<>& task) {
  try {
    task.Result();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

using AuthenticationTest = test_support::EngineTest;

TEST_F(AuthenticationTest, SignsInAnonymouslyOnlyOnceInitialized) {
  test_support::TempFolder device;
  Services::Configure({.dataFolder = device.path()});

  const Task<> tooEarly = Authentication::SignInAnonymouslyAsync();
  EXPECT_TRUE(tooEarly.IsFaulted());
  EXPECT_EQ(FailureOf(tooEarly), "Online services are not initialized");
  EXPECT_FALSE(Authentication::isSignedIn());

  EXPECT_FALSE(Services::InitializeAsync().IsFaulted());
  EXPECT_TRUE(Services::isInitialized());
  EXPECT_FALSE(Authentication::SignInAnonymouslyAsync().IsFaulted());
  EXPECT_TRUE(Authentication::isSignedIn());
  EXPECT_THAT(Authentication::playerId(), ::testing::MatchesRegex("[0-9a-f]{32}"));
  const std::string player = Authentication::playerId();

  // The restart drops the sign-in, but the folder object lives on through the whole test.
  // Configuring, initializing and signing in again must therefore find the same player.
  RestartRuntime();
  Services::Configure({.dataFolder = device.path()});
  EXPECT_FALSE(Authentication::isSignedIn());
  Services::InitializeAsync();
  Authentication::SignInAnonymouslyAsync();
  EXPECT_EQ(Authentication::playerId(), player);
}

TEST_F(AuthenticationTest, InitialisationFailsWithoutAnInternetConnection) {
  Services::Configure({.internetReachable = false});
  const Task<> initialized = Services::InitializeAsync();
  EXPECT_TRUE(initialized.IsFaulted());
  EXPECT_EQ(FailureOf(initialized), "Online services cannot be initialized without an internet connection");
  EXPECT_FALSE(Services::isInitialized());
}

}  // namespace
}  // namespace engine
