#pragma once

#include <cstdio>
#include <cstdlib>

// Checks for programmer errors: internal invariants that no input, game data or content can
// break (a look-up that must succeed, an index in range, a state the function requires). On in
// builds without NDEBUG (the debug and asan presets), where a failed check prints the condition,
// the message and the place to standard error and aborts; off in release builds (the default
// preset), where the condition is not evaluated. Bad data and content are never asserted: they
// are logged and answered with a fallback. Header-only, so every engine module may use it.
#ifdef NDEBUG
#define ENGINE_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))
#else
#define ENGINE_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0) : ::engine::detail::AssertionFailed(#condition, message, __FILE__, __LINE__))
#endif

namespace engine::detail {

[[noreturn]] inline void AssertionFailed(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, message, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine::detail
