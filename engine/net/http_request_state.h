#pragma once

#include <string>

#include "engine/net/http_request.h"

namespace engine {

// Filled by the client while the transfer runs; read through HttpRequest.
struct HttpRequest::State {
  std::string url;
  HttpResult result = HttpResult::InProgress;
  long responseCode = 0;
  std::string body;
  std::string error;
  HttpCallback onComplete;
  TaskSource<> completed;

  void Complete(HttpResult outcome, std::string errorText) {
    result = outcome;
    error = std::move(errorText);
    completed.SetResult();
  }
};

}  // namespace engine
