#pragma once

#include <cstddef>
#include <optional>

namespace engine {

struct HttpSettings {
  double connectTimeoutSeconds = 30.0;
  // The whole request, connect and transfer; 0 means no limit. A request that runs out completes
  // as a connection failure in the transport's words.
  double requestTimeoutSeconds = 30.0;
  // A longer reply completes as a failure, and what had arrived of it is freed at once.
  std::size_t maxBodyBytes = std::size_t{64} << 20;
  // Plain http is otherwise refused for every host but loopback ones.
  bool allowPlainHttp = false;
  // Every request completes in the first poll after the one that saw it started (the next
  // frame's), that poll waiting for it within its time-out, so replies reach game code on the
  // same frame on every run. Requests complete in the order they were started.
  bool deterministic = false;
};

// What one request sets for itself; whatever it leaves unset follows the client's settings.
struct HttpRequestOptions {
  std::optional<double> timeoutSeconds = std::nullopt;
  std::optional<std::size_t> maxBodyBytes = std::nullopt;
};

}  // namespace engine
