#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/runtime.h"
#include "tests/support/network_guard.h"

namespace test_support {

// Steps frames until `done` holds, as long as real network I/O may take (a bounded wait, not a
// timing assumption). Kept in a header so the helpers library itself needs no engine.
inline bool StepUntil(engine::Runtime& runtime, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kNetworkGuard;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    runtime.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace test_support
