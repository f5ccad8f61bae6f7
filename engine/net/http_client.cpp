#include "engine/net/http_client.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/assert.h"
#include "engine/core/call_game_code.h"
#include "engine/core/runtime.h"
#include "engine/net/curl_transfer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view kAborted = "Request aborted";
using StatePtr = std::shared_ptr<HttpRequest::State>;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

struct HttpClient::Transfers {
  struct Running {
    std::uint64_t sequence;
    Clock::time_point started;
    std::unique_ptr<CurlTransfer> transfer;
  };
  // Off the multi handle, its outcome not yet recorded: it completes in the next poll.
  struct Finished {
    std::uint64_t sequence;
    std::unique_ptr<CurlTransfer> transfer;
    CURLcode code;
    // Set when the transfer was given up after that many seconds.
    std::optional<double> abandonedAfter{};

    void Record() {
      if (abandonedAfter) {
        transfer->Abandon(*abandonedAfter);
      } else {
        transfer->Finish(code);
      }
    }
  };

  CURLM* multi = curl_multi_init();
  std::uint64_t nextSequence = 0;
  // In the order they were started.
  std::vector<Running> running;
  // In the order they finished.
  std::vector<Finished> finished;
  // Requests refused before any traffic; they complete in the next poll like the others.
  std::vector<std::pair<StatePtr, std::string>> refused;

  ~Transfers() {
    for (Running& entry : running) {
      curl_multi_remove_handle(multi, entry.transfer->easy());
      entry.transfer->state()->Complete(HttpResult::ConnectionError, std::string(kAborted));
    }
    for (Finished& entry : finished)
      entry.transfer->state()->Complete(HttpResult::ConnectionError, std::string(kAborted));
    running.clear();
    finished.clear();
    curl_multi_cleanup(multi);
  }

  // Drops the request wherever it is, before its outcome was recorded; false when it had none
  // left to record.
  bool Abort(const StatePtr& state) {
    const auto isIt = [&](const auto& entry) { return entry.transfer->state() == state; };
    if (const auto found = std::ranges::find_if(running, isIt); found != running.end()) {
      curl_multi_remove_handle(multi, found->transfer->easy());
      running.erase(found);
    } else if (const auto done = std::ranges::find_if(finished, isIt); done != finished.end()) {
      finished.erase(done);
    } else if (std::erase_if(refused, [&](const auto& entry) { return entry.first == state; }) == 0) {
      return false;
    }
    state->onComplete = {};
    state->Complete(HttpResult::ConnectionError, std::string(kAborted));
    return true;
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
    running.push_back({nextSequence++, Clock::now(), std::move(transfer)});
    return HttpRequest(state);
  }

  // Moves the transfers on without waiting; those that finish leave the multi handle.
  void Advance() {
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto found = std::ranges::find_if(
          running, [&](const Running& entry) { return entry.transfer->easy() == message->easy_handle; });
      ENGINE_ASSERT(found != running.end(), "every transfer that finishes is one of the running ones");
      const CURLcode code = message->data.result;
      curl_multi_remove_handle(multi, message->easy_handle);
      finished.push_back({found->sequence, std::move(found->transfer), code});
      running.erase(found);
    }
  }

  // Records the outcome of a finished or refused one; true when `state` was one.
  bool CompleteNow(const StatePtr& state) {
    if (const auto found = std::ranges::find_if(refused, [&](const auto& entry) { return entry.first == state; });
        found != refused.end()) {
      state->Complete(HttpResult::ConnectionError, std::move(found->second));
      refused.erase(found);
      return true;
    }
    const auto found =
        std::ranges::find_if(finished, [&](const Finished& entry) { return entry.transfer->state() == state; });
    if (found == finished.end()) return false;
    found->Record();
    finished.erase(found);
    return true;
  }

  // Drives the multi handle until the request has finished or `timeoutSeconds` (0: none)
  // passed; then it is among the finished ones, its outcome not yet recorded.
  void Await(const StatePtr& state, double timeoutSeconds) {
    const auto waited = Clock::now();
    for (;;) {
      const auto found =
          std::ranges::find_if(running, [&](const Running& entry) { return entry.transfer->state() == state; });
      if (found == running.end()) return;
      const double left = timeoutSeconds > 0.0 ? timeoutSeconds - SecondsSince(waited) : 1.0;
      if (left <= 0.0) {
        curl_multi_remove_handle(multi, found->transfer->easy());
        finished.push_back(
            {found->sequence, std::move(found->transfer), CURLE_OPERATION_TIMEDOUT, SecondsSince(found->started)});
        running.erase(found);
        return;
      }
      const int milliseconds = static_cast<int>(std::min(std::ceil(left * 1000.0), double{INT_MAX}));
      curl_multi_poll(multi, nullptr, 0, milliseconds, nullptr);
      Advance();
    }
  }

  // Waits for every request started so far, each within its own time-out, and orders what
  // finished by start, so the completions do not depend on the network's timing.
  void AwaitAllInStartOrder() {
    Advance();
    std::vector<StatePtr> states;
    for (const Running& entry : running) states.push_back(entry.transfer->state());
    for (const StatePtr& state : states) {
      const auto found =
          std::ranges::find_if(running, [&](const Running& entry) { return entry.transfer->state() == state; });
      Await(state, found != running.end() ? found->transfer->timeoutSeconds() : 0.0);
    }
    std::ranges::stable_sort(finished, {}, &Finished::sequence);
  }

  std::vector<StatePtr> CollectFinished() {
    std::vector<StatePtr> done;
    for (auto& [state, refusal] : refused) {
      state->Complete(HttpResult::ConnectionError, std::move(refusal));
      done.push_back(std::move(state));
    }
    refused.clear();
    Advance();
    for (Finished& entry : finished) {
      entry.Record();
      done.push_back(entry.transfer->state());
    }
    finished.clear();
    return done;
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

namespace {

void RunCallback(const StatePtr& state) {
  if (!state->onComplete) return;
  const HttpRequest request(state);
  HttpCallback callback = std::exchange(state->onComplete, {});
  CallGameCode("HTTP completion", nullptr, [&] { callback(request); });
}

}  // namespace

void HttpClient::Poll() {
  if (settings_.deterministic) transfers_->AwaitAllInStartOrder();
  // Callbacks run after the transfers are settled, so one may start new requests freely.
  for (const auto& state : transfers_->CollectFinished()) RunCallback(state);
}

void HttpClient::Wait(const HttpRequest& request, double timeoutSeconds) {
  transfers_->Advance();
  transfers_->Await(request.state_, timeoutSeconds);
  if (transfers_->CompleteNow(request.state_)) RunCallback(request.state_);
}

void HttpClient::Abort(const HttpRequest& request) { transfers_->Abort(request.state_); }

std::size_t HttpClient::pendingCount() const {
  return transfers_->running.size() + transfers_->finished.size() + transfers_->refused.size();
}

}  // namespace engine
