/*
 * Reads the results of a request out of the state that copies of the handle share, so each copy
 * sees the outcome once it is recorded.
 */
#include "engine/net/http_request.h"

#include "engine/net/http_request_state.h"

namespace engine {

HttpRequest::HttpRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

const std::string& HttpRequest::url() const { return state_->url; }
HttpResult HttpRequest::result() const { return state_->result; }
long HttpRequest::responseCode() const { return state_->responseCode; }
const std::string& HttpRequest::text() const { return state_->body; }
const std::string& HttpRequest::error() const { return state_->error; }
Task<> HttpRequest::completion() const { return state_->completed.task(); }

// The span points into the shared body without copying, so it must not outlive the state.
std::span<const std::uint8_t> HttpRequest::bytes() const {
  return {reinterpret_cast<const std::uint8_t*>(state_->body.data()), state_->body.size()};
}

}  // namespace engine
