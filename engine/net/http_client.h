#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/runtime_module.h"
#include "engine/net/http_request.h"
#include "engine/net/http_settings.h"
#include "engine/net/web_form.h"

namespace engine {

// HTTP requests on libcurl's multi interface, advanced by Poll once per frame on the main
// thread: no thread of ours, no wait. TLS peers and host names are always verified.
// As a runtime module it is polled before Update; `HttpClient::Current()` is the current
// Runtime's.
class HttpClient final : public RuntimeModule {
 public:
  static HttpClient& Current();

  explicit HttpClient(HttpSettings settings = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Applies to requests started afterwards.
  void SetSettings(const HttpSettings& settings) { settings_ = settings; }
  const HttpSettings& settings() const { return settings_; }

  // `onComplete` runs inside the Poll that completes the request.
  HttpRequest Get(std::string url, HttpCallback onComplete = {}, const HttpRequestOptions& options = {});
  HttpRequest Post(std::string url, const WebForm& form, HttpCallback onComplete = {},
                   const HttpRequestOptions& options = {});

  // Moves every transfer on as far as it can go without waiting, then completes the finished
  // ones in the order they finished. Callback exceptions are logged; the rest still complete.
  // In the deterministic mode it first waits for every request started before it.
  void Poll();
  // Holds the calling thread until `request` completes, at most `timeoutSeconds` (0: no limit);
  // a request still running then is abandoned and completes as a connection failure in the
  // transport's time-out words. Its callback runs before this returns. Other transfers move on
  // meanwhile, but what they finish completes only in the next Poll.
  void Wait(const HttpRequest& request, double timeoutSeconds);
  // Gives the request up: its transfer is dropped at once, nothing more is sent or read, and it
  // completes now as a connection failure "Request aborted" without running its callback (a
  // routine awaiting it resumes). A request that has completed already is left as it is.
  void Abort(const HttpRequest& request);
  std::size_t pendingCount() const;

  void OnBeforeUpdate() override { Poll(); }

 private:
  struct Transfers;

  HttpSettings SettingsFor(const HttpRequestOptions& options) const;

  HttpSettings settings_;
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace engine
