#pragma once

#include <httplib.h>

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace peers {

struct RecordedPart {
  std::string name;
  std::string fileName;
  std::string contentType;
  std::string content;
};

// A request as the peers keep it: the values of "Password" and "Code" read "********", in the
// fields, the parts and the body alike, as the backend client's own log shows them.
struct RecordedRequest {
  std::string method;
  std::string path;
  std::string target;  // path and query as sent
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> fields;  // URL-encoded body, in sent order
  std::vector<RecordedPart> parts;                          // multipart body

  static RecordedRequest From(const httplib::Request& request);
};

// The latest requests to the peers' paths, at most `limit` of them across all paths: the
// oldest goes when a new one comes. Safe to use from any thread.
class RequestLog {
 public:
  explicit RequestLog(std::size_t limit) : limit_(limit) {}

  void Add(const std::string& route, RecordedRequest request);
  // The kept requests to one route, oldest first.
  std::vector<RecordedRequest> Of(const std::string& route) const;

 private:
  const std::size_t limit_;
  mutable std::mutex mutex_;
  std::deque<std::pair<std::string, RecordedRequest>> requests_;
};

}  // namespace peers
