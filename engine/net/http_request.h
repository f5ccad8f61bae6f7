#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/task.h"

namespace engine {

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError };

// A handle on one request; copies share it. Every request completes inside a poll of its
// client, on the main thread; from then on its results do not change. A routine can wait for
// it: `HttpRequest done = co_await client.Get(url);`.
class HttpRequest {
 public:
  struct State;

  explicit HttpRequest(std::shared_ptr<State> state);

  const std::string& url() const;
  HttpResult result() const;
  bool isDone() const { return result() != HttpResult::InProgress; }
  // 0 until a response arrived.
  long responseCode() const;
  const std::string& text() const;
  std::span<const std::uint8_t> bytes() const;
  // Empty on success; the transport's message on a network failure; "HTTP/1.1 <code> <reason>"
  // on any status but 2xx (redirects are not followed, so a 3xx is an error too).
  const std::string& error() const;

  // Completes when the request does; it never fails, the outcome is on the request.
  Task<> completion() const;

  struct Awaiter;
  Awaiter operator co_await() const;

 private:
  friend class HttpClient;

  std::shared_ptr<State> state_;
};

struct HttpRequest::Awaiter {
  HttpRequest request;
  Task<>::Awaiter completed;
  bool await_ready() const noexcept { return completed.await_ready(); }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) { completed.await_suspend(routine); }
  HttpRequest await_resume() const { return request; }
};

inline HttpRequest::Awaiter HttpRequest::operator co_await() const {
  return Awaiter{*this, completion().operator co_await()};
}

using HttpCallback = std::function<void(const HttpRequest&)>;

}  // namespace engine
