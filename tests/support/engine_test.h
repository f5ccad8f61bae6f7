#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "tests/support/peers_test.h"

namespace test_support {

namespace detail {

// Hears every log line from before the runtime is built until after it is torn down; when it
// ends, each error line that the test did not take fails the test with its text.
class ErrorWatch {
 protected:
  ErrorWatch() = default;
  ~ErrorWatch() {
    const std::vector<std::string> errors = heard_.Texts(engine::LogLevel::Error);
    for (std::size_t i = taken_; i < errors.size(); ++i) ADD_FAILURE() << "An error line no test took: " << errors[i];
  }
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;

  std::vector<std::string> TakeHeardErrors() {
    const std::vector<std::string> errors = heard_.Texts(engine::LogLevel::Error);
    std::vector<std::string> fresh(errors.begin() + static_cast<std::ptrdiff_t>(taken_), errors.end());
    taken_ = errors.size();
    return fresh;
  }

 private:
  engine::LogCapture heard_;
  std::size_t taken_ = 0;
};

}  // namespace detail

// The base of every test fixture that runs the engine: a fresh Runtime per test, the log captured
// from before the runtime is built until after it is torn down, and a failure for every error
// line the test did not take. The engine turns exceptions from game code into error lines, so
// without this a hook could throw every frame while the test stays green.
//
// To adopt it, derive the fixture from it (and from ::testing::WithParamInterface<Case> for a
// parameterised one), drop the fixture's own Runtime and LogCapture members and use `runtime`
// and `log` from here. A plain TEST() that builds a Runtime becomes a TEST_F on a fixture that
// derives from this one. A test that expects errors takes them and asserts on them:
//
//   class ShopTest : public test_support::EngineTest {};
//   TEST_F(ShopTest, ARefusedPurchaseSaysWhy) {
//     engine::CreateObject("Shop").AddComponent<Shop>().Buy("sword");
//     EXPECT_THAT(TakeErrors(), ElementsAre("Not enough coins for the sword"));
//   }
//
// A derived fixture's members go before the runtime is torn down; what the runtime must still
// reach then belongs in a base listed before this one, as PeersEngineTest below does with the
// loopback peers (derive from it for tests that talk to them).
class EngineTest : public ::testing::Test, private detail::ErrorWatch {
 protected:
  // The error lines logged since the last call (or since the test began). Taken lines no longer
  // fail the test, so assert on what this answers.
  std::vector<std::string> TakeErrors() { return TakeHeardErrors(); }

  // Tears the runtime down and builds a fresh one in its place, as a new run of the game would;
  // `runtime` then names the new one.
  void RestartRuntime() {
    runtime_.reset();
    runtime_.emplace();
  }

  // Every line the test logs, for assertions on warnings and information lines; error lines are
  // checked through TakeErrors.
  engine::LogCapture log;

 private:
  std::optional<engine::Runtime> runtime_{std::in_place};

 protected:
  engine::Runtime& runtime = *runtime_;
};

// An engine test with the loopback peers listening (see PeersTest); they start before the runtime
// and stop after it.
class PeersEngineTest : public LoopbackPeersHost, public EngineTest {};

}  // namespace test_support
