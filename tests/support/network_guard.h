#pragma once

#include <chrono>

namespace test_support {

// How long a test may wait for real network I/O before it gives up. It only ends a hang: a wait
// ends as soon as what it waits for holds, so even a machine slowed many times over passes.
inline constexpr std::chrono::seconds kNetworkGuard{60};

}  // namespace test_support
