#pragma once

#include <functional>

#include "engine/core/runtime.h"
#include "tests/support/network_guard.h"

namespace test_support {

// Steps frames until `done` holds, as long as real network I/O may take (a bounded wait, not a
// timing assumption). Kept in a header so the helpers library itself needs no engine.
inline bool StepUntil(engine::Runtime& runtime, const std::function<bool()>& done) {
  return WaitUntil(done, [&] { runtime.Step(); });
}

}  // namespace test_support
