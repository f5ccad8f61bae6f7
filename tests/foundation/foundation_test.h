#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/core.h"
#include "tests/support/engine_test.h"

namespace foundation_testing {

// A fresh engine per test, its log captured, frames stepped by the test.
class FoundationTest : public test_support::EngineTest {
 protected:
  // Steps until `done` holds, at most `maxFrames` frames; answers whether it held.
  bool StepFramesUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) runtime.Step();
    return done();
  }
};

}  // namespace foundation_testing
