#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace test_support {

// How long a test may wait for real network I/O before it gives up. It only ends a hang: a wait
// ends as soon as what it waits for holds, so even a machine slowed many times over passes.
inline constexpr std::chrono::seconds kNetworkGuard{60};

// Runs `step` until `done` holds or the guard runs out, pausing a millisecond between steps so
// real I/O can progress; answers whether `done` holds.
inline bool WaitUntil(
    const std::function<bool()>& done, const std::function<void()>& step = [] {}) {
  const auto deadline = std::chrono::steady_clock::now() + kNetworkGuard;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace test_support
