#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace peers {

// How a path misbehaves until the fault is cleared. The parts combine: a slow reply can
// still be the service's own answer.
struct PeerFault {
  int status = 0;                              // non-zero: answer this status instead
  std::optional<std::string> body{};           // answer this body instead
  std::chrono::milliseconds delay{0};          // wait this long first (cut short by Stop)
  std::optional<std::size_t> truncateAfter{};  // announce the full length, send this many bytes, hang up

  static PeerFault Status(int code, std::string text = "") { return {.status = code, .body = std::move(text)}; }
  static PeerFault Body(std::string text) { return {.body = std::move(text)}; }
  static PeerFault Slow(std::chrono::milliseconds wait) { return {.delay = wait}; }
  static PeerFault Truncated(std::size_t bytes) { return {.truncateAfter = bytes}; }
};

}  // namespace peers
