#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/core.h"

namespace foundation_testing {

// A fresh engine per test, its log captured, frames stepped by the test.
class FoundationTest : public ::testing::Test {
 protected:
  // Steps until `done` holds, at most `maxFrames` frames; answers whether it held.
  bool StepFramesUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) runtime.Step();
    return done();
  }

  std::vector<std::string> Errors() const { return log.Texts(engine::LogLevel::Error); }

  engine::Runtime runtime;
  engine::LogCapture log;
};

}  // namespace foundation_testing
