#include "engine/net/http_client.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/assert.h"
#include "engine/core/call_game_code.h"
#include "engine/core/runtime.h"
#include "engine/net/curl_transfer.h"

namespace engine {

struct HttpClient::Transfers {
  CURLM* multi = curl_multi_init();
  std::unordered_map<CURL*, std::unique_ptr<CurlTransfer>> running;
  // Requests refused before any traffic; they complete in the next poll like the others.
  std::vector<std::pair<std::shared_ptr<HttpRequest::State>, std::string>> refused;

  ~Transfers() {
    for (auto& [easy, transfer] : running) {
      curl_multi_remove_handle(multi, easy);
      transfer->state()->Complete(HttpResult::ConnectionError, "Request aborted");
    }
    running.clear();
    curl_multi_cleanup(multi);
  }

  HttpRequest Start(const HttpSettings& settings, std::string url, HttpCallback onComplete, const WebForm* form) {
    auto state = std::make_shared<HttpRequest::State>();
    state->url = std::move(url);
    state->onComplete = std::move(onComplete);
    std::string refusal;
    std::unique_ptr<CurlTransfer> transfer = CurlTransfer::Create(state, settings, refusal);
    if (!transfer) {
      refused.emplace_back(state, std::move(refusal));
      return HttpRequest(state);
    }
    if (form) transfer->SetForm(*form);
    curl_multi_add_handle(multi, transfer->easy());
    running.emplace(transfer->easy(), std::move(transfer));
    return HttpRequest(state);
  }

  std::vector<std::shared_ptr<HttpRequest::State>> CollectFinished() {
    std::vector<std::shared_ptr<HttpRequest::State>> finished;
    for (auto& [state, refusal] : refused) {
      state->Complete(HttpResult::ConnectionError, std::move(refusal));
      finished.push_back(std::move(state));
    }
    refused.clear();
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto found = running.find(message->easy_handle);
      ENGINE_ASSERT(found != running.end(), "every transfer that finishes is one of the running ones");
      found->second->Finish(message->data.result);
      finished.push_back(found->second->state());
      curl_multi_remove_handle(multi, message->easy_handle);
      running.erase(found);
    }
    return finished;
  }
};

HttpClient& HttpClient::Current() { return Runtime::Current().Module<HttpClient>(); }

HttpClient::HttpClient(HttpSettings settings) : settings_(settings), transfers_(std::make_unique<Transfers>()) {}

HttpClient::~HttpClient() = default;

HttpSettings HttpClient::SettingsFor(const HttpRequestOptions& options) const {
  HttpSettings settings = settings_;
  settings.requestTimeoutSeconds = options.timeoutSeconds.value_or(settings.requestTimeoutSeconds);
  settings.maxBodyBytes = options.maxBodyBytes.value_or(settings.maxBodyBytes);
  return settings;
}

HttpRequest HttpClient::Get(std::string url, HttpCallback onComplete, const HttpRequestOptions& options) {
  return transfers_->Start(SettingsFor(options), std::move(url), std::move(onComplete), nullptr);
}

HttpRequest HttpClient::Post(std::string url, const WebForm& form, HttpCallback onComplete,
                             const HttpRequestOptions& options) {
  return transfers_->Start(SettingsFor(options), std::move(url), std::move(onComplete), &form);
}

void HttpClient::Poll() {
  // Callbacks run after the transfers are settled, so one may start new requests freely.
  for (const auto& state : transfers_->CollectFinished()) {
    if (!state->onComplete) continue;
    const HttpRequest request(state);
    HttpCallback callback = std::exchange(state->onComplete, {});
    CallGameCode("HTTP completion", nullptr, [&] { callback(request); });
  }
}

std::size_t HttpClient::pendingCount() const { return transfers_->running.size() + transfers_->refused.size(); }

}  // namespace engine
