#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/http_request_state.h"
#include "engine/net/http_settings.h"
#include "engine/net/web_form.h"

namespace engine {

// One libcurl easy handle with everything it points at, kept alive until it is done.
class CurlTransfer {
 public:
  // Fails (returns the reason) when the address may not be reached under `settings`.
  static std::unique_ptr<CurlTransfer> Create(std::shared_ptr<HttpRequest::State> state, const HttpSettings& settings,
                                              std::string& refusal);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  void SetForm(const WebForm& form);
  CURL* easy() const { return easy_; }
  // Records the outcome on the request; the response code and body are already there.
  void Finish(CURLcode code);
  // Records a transfer given up after `elapsedSeconds`, worded as the transport's own time-out.
  void Abandon(double elapsedSeconds);
  // The whole request's time-out in seconds; 0 means no limit.
  double timeoutSeconds() const { return timeoutSeconds_; }
  const std::shared_ptr<HttpRequest::State>& state() const { return state_; }

 private:
  CurlTransfer(std::shared_ptr<HttpRequest::State> state, const HttpSettings& settings);
  static size_t AppendBody(char* data, size_t size, size_t count, void* self);

  std::shared_ptr<HttpRequest::State> state_;
  std::size_t maxBodyBytes_;
  double timeoutSeconds_;
  bool bodyTooLong_ = false;
  CURL* easy_ = nullptr;
  CURLU* address_ = nullptr;
  curl_mime* mime_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::string postBody_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
