/*
 * Sets up one HTTP request as a curl easy handle and turns its end into a result on the shared
 * state. Create checks the address and gives the handle its options, SetForm adds a body,
 * AppendBody collects the reply while curl runs, and Finish or Abandon reports the outcome. curl
 * keeps pointers into this object, so it has to live until the handle is done.
 */
#include "engine/net/curl_transfer.h"

#include <fmt/format.h>

#include <cmath>
#include <mutex>

#include "engine/net/http_reason_phrase.h"
#include "engine/net/loopback_host.h"

namespace engine {
namespace {

// Global set-up must not race with itself, so the first request does it under a once flag.
void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// 2.5 becomes 2500, and a negative time becomes 0. To curl 0 isn't instant: it means no overall
// limit, or the default connect limit.
long Milliseconds(double seconds) { return std::lround(std::max(seconds, 0.0) * 1000.0); }

std::string Part(CURLU* address, CURLUPart part) {
  // curl allocates the text, so it is copied and given back with curl_free; a part that is absent
  // reads as empty.
  char* text = nullptr;
  if (curl_url_get(address, part, &text, 0) != CURLUE_OK) return {};
  std::string copy(text);
  curl_free(text);
  return copy;
}

}  // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<HttpRequest::State> state, const HttpSettings& settings)
    : state_(std::move(state)), maxBodyBytes_(settings.maxBodyBytes), timeoutSeconds_(settings.requestTimeoutSeconds) {}

CurlTransfer::~CurlTransfer() {
  // The easy handle refers to the list, the form and the address, so it goes first. These calls
  // accept null.
  curl_easy_cleanup(easy_);
  curl_slist_free_all(headers_);
  curl_mime_free(mime_);
  curl_url_cleanup(address_);
}

std::unique_ptr<CurlTransfer> CurlTransfer::Create(std::shared_ptr<HttpRequest::State> state,
                                                   const HttpSettings& settings, std::string& refusal) {
  InitialiseCurlOnce();
  std::unique_ptr<CurlTransfer> transfer(new CurlTransfer(std::move(state), settings));
  // The parsed address itself is handed to the transfer, so what is checked is what is reached.
  transfer->address_ = curl_url();
  // The flag lets schemes that curl doesn't support through the parse; CURLOPT_PROTOCOLS_STR below
  // holds the transfer to http and https.
  const CURLUcode parsed =
      curl_url_set(transfer->address_, CURLUPART_URL, transfer->state_->url.c_str(), CURLU_NON_SUPPORT_SCHEME);
  if (parsed != CURLUE_OK) {
    refusal = fmt::format("{}: {}", curl_url_strerror(parsed), transfer->state_->url);
    return nullptr;
  }
  if (Part(transfer->address_, CURLUPART_SCHEME) == "http" && !settings.allowPlainHttp &&
      !IsLoopbackHost(Part(transfer->address_, CURLUPART_HOST))) {
    refusal = fmt::format("Plain HTTP is refused for a non-loopback address: {}", transfer->state_->url);
    return nullptr;
  }
  CURL* easy = transfer->easy_ = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_CURLU, transfer->address_);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(settings.connectTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(settings.requestTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer_);
  // Many servers (PHP's among them) never answer "Expect: 100-continue", so a long post would
  // wait for nothing before its body goes out.
  transfer->headers_ = curl_slist_append(nullptr, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers_);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  return transfer;
}

void CurlTransfer::SetForm(const WebForm& form) {
  if (!form.isMultipart()) {
    // curl doesn't copy POSTFIELDS, so the text is held in postBody_ and must not change during
    // the transfer.
    postBody_ = form.UrlEncoded();
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody_.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, postBody_.c_str());
    return;
  }
  mime_ = curl_mime_init(easy_);
  for (const FormField& field : form.fields()) {
    curl_mimepart* part = curl_mime_addpart(mime_);
    curl_mime_name(part, field.name.c_str());
    if (!field.file) {
      // curl_mime_data copies the bytes, so the form may go once SetForm returns.
      curl_mime_data(part, field.value.data(), field.value.size());
      continue;
    }
    curl_mime_data(part, reinterpret_cast<const char*>(field.file->data.data()), field.file->data.size());
    curl_mime_filename(part, field.file->fileName.c_str());
    curl_mime_type(part, field.file->mimeType.c_str());
  }
  curl_easy_setopt(easy_, CURLOPT_MIMEPOST, mime_);
}

size_t CurlTransfer::AppendBody(char* data, size_t size, size_t count, void* self) {
  CurlTransfer& transfer = *static_cast<CurlTransfer*>(self);
  std::string& body = transfer.state_->body;
  const size_t bytes = size * count;
  // The body never grows past the limit, so the subtraction can't go below 0. With a limit of 100
  // and 90 held, 10 more bytes fit and 11 end the transfer.
  if (bytes > transfer.maxBodyBytes_ - body.size()) {
    transfer.bodyTooLong_ = true;
    std::string().swap(body);
    return 0;  // anything but `bytes` ends the transfer
  }
  body.append(data, bytes);
  return bytes;
}

void CurlTransfer::Finish(CURLcode code) {
  HttpRequest::State& state = *state_;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &state.responseCode);
  // Tested first: the stopped write also arrives here as a curl error, whose text would hide the
  // real reason.
  if (bodyTooLong_) {
    state.Complete(HttpResult::ConnectionError, fmt::format("Reply body exceeds the limit of {} bytes", maxBodyBytes_));
  } else if (code != CURLE_OK) {
    // The buffer has the more exact message but may be empty, and then the general text for the
    // code serves.
    state.Complete(HttpResult::ConnectionError, errorBuffer_[0] != '\0' ? errorBuffer_ : curl_easy_strerror(code));
  } else if (state.responseCode < 200 || state.responseCode >= 300) {
    // Redirects among them: they are never followed, so nothing the caller asked for arrived.
    state.Complete(HttpResult::ProtocolError,
                   fmt::format("HTTP/1.1 {} {}", state.responseCode, HttpReasonPhrase(state.responseCode)));
  } else {
    state.Complete(HttpResult::Success, {});
  }
}

// Ends the request without a curl result code, so it words the timeout itself. The response code
// is 0 if no reply had begun.
void CurlTransfer::Abandon(double elapsedSeconds) {
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &state_->responseCode);
  state_->Complete(HttpResult::ConnectionError,
                   fmt::format("Operation timed out after {} milliseconds with {} bytes received",
                               Milliseconds(elapsedSeconds), state_->body.size()));
}

}  // namespace engine
