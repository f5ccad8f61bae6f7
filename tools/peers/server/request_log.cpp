/*
 * Turns an HTTP request into a record with secret values masked, and keeps the latest records in
 * one bounded queue. RecordedRequest::From masks body, fields and parts separately, since each
 * holds its own copy of a value. RequestLog stores what it is given, so masking has to come before
 * Add.
 */
#include "tools/peers/server/request_log.h"

#include "tools/peers/server/form_body.h"

namespace peers {
namespace {

constexpr std::string_view kMask = "********";

bool IsSecret(std::string_view name) { return name == "Password" || name == "Code"; }

// The URL-encoded body with each secret value masked; every other byte stays as it was sent.
std::string MaskedBody(std::string_view body) {
  std::string masked;
  while (!body.empty()) {
    const std::size_t end = std::min(body.find('&'), body.size());
    const std::string_view pair = body.substr(0, end);
    const std::size_t equals = std::min(pair.find('='), pair.size());
    const auto decoded = DecodeFormBody(pair);
    // The name is compared decoded but the bytes are copied as sent: "User=a&Password=b" becomes
    // "User=a&Password=********". A bare "Password" without '=' has no value and is copied.
    if (!decoded.empty() && IsSecret(decoded.front().first) && equals < pair.size()) {
      masked.append(pair.substr(0, equals + 1)).append(kMask);
    } else {
      masked.append(pair);
    }
    if (end < body.size()) masked += '&';
    // After the last pair, end + 1 would pass the view's end, so the clamp empties the view
    // instead.
    body.remove_prefix(std::min(end + 1, body.size()));
  }
  return masked;
}

}  // namespace

RecordedRequest RecordedRequest::From(const httplib::Request& request) {
  RecordedRequest record{
      request.method, request.path, request.target, request.get_header_value("Content-Type"), request.body, {}, {}};
  if (record.contentType.starts_with("application/x-www-form-urlencoded")) {
    record.body = MaskedBody(request.body);
    record.fields = DecodeFormBody(request.body);
    for (auto& [name, value] : record.fields) {
      if (IsSecret(name)) value = kMask;
    }
  }
  for (const auto& [name, part] : request.files) {
    record.parts.push_back(
        {part.name, part.filename, part.content_type, IsSecret(part.name) ? std::string(kMask) : part.content});
  }
  return record;
}

void RequestLog::Add(const std::string& route, RecordedRequest request) {
  const std::lock_guard lock(mutex_);
  // Trimming after the insert means that a limit of 0 keeps nothing; with 2, a third request drops
  // the first.
  requests_.emplace_back(route, std::move(request));
  while (requests_.size() > limit_) requests_.pop_front();
}

std::vector<RecordedRequest> RequestLog::Of(const std::string& route) const {
  const std::lock_guard lock(mutex_);
  std::vector<RecordedRequest> found;
  for (const auto& [kept, request] : requests_) {
    if (kept == route) found.push_back(request);
  }
  return found;
}

}  // namespace peers
