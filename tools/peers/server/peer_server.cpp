#include "tools/peers/server/peer_server.h"

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace peers {
namespace {

constexpr const char* kHost = "127.0.0.1";
// Room for a burst of connections that arrive faster than they are accepted; the kernel caps it
// at its own limit.
constexpr int kListenBacklog = 1024;
constexpr std::size_t kRequestsPerConnection = 1000;

// Announces the whole body but sends only its first `keep` bytes, then drops the connection.
void Truncate(httplib::Response& response, std::size_t keep) {
  auto full = std::make_shared<std::string>(std::move(response.body));
  keep = std::min(keep, full->size());
  const std::string contentType = response.get_header_value("Content-Type");
  response.body.clear();
  response.headers.erase("Content-Type");
  response.set_content_provider(full->size(), contentType,
                                [full, keep](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  if (offset >= keep) return false;
                                  sink.write(full->data() + offset, std::min(length, keep - offset));
                                  return true;
                                });
}

// The reply to a handler that threw. The text is for whoever runs the peers; the client only
// learns that the request failed.
void AnswerFailure(const httplib::Request& request, httplib::Response& response, std::exception_ptr thrown) {
  std::string what = "unknown exception";
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
  }
  std::fprintf(stderr, "peers: %s %s failed: %s\n", request.method.c_str(), request.path.c_str(), what.c_str());
  response.status = 500;
  response.headers.clear();
  response.set_content("Internal Server Error", "text/plain");
}

}  // namespace

PeerServer::PeerServer(Options options)
    : options_(std::move(options)),
      database_(options_.dataFolder),
      server_(kWorkers, std::chrono::seconds(options_.idleSeconds), kRequestsPerConnection),
      requests_(options_.requestLogLimit) {
  // A reply on a connection that stays open must not wait for the client's delayed ACK.
  server_.set_tcp_nodelay(true);
  server_.set_socket_options([this](socket_t socket) {
    httplib::default_socket_options(socket);
    listenSocket_ = socket;
  });
  server_.set_exception_handler(AnswerFailure);
}

PeerServer::~PeerServer() { Stop(); }

void PeerServer::Start() {
  port_ = options_.port == 0 ? server_.bind_to_any_port(kHost)
                             : (server_.bind_to_port(kHost, options_.port) ? options_.port : -1);
  if (port_ <= 0) throw std::runtime_error("Cannot listen on 127.0.0.1:" + std::to_string(options_.port));
  // The library listens with a backlog of its own; a second listen only widens the queue.
  if (listen(listenSocket_, kListenBacklog) != 0) throw std::runtime_error("Cannot widen the listen queue");
  stopRequested_ = false;
  auto returned = std::make_shared<std::atomic<bool>>(false);
  listener_ = std::thread([this, returned] {
    server_.listen_after_bind();
    *returned = true;
  });
  // Stop only reaches a listen loop that has begun.
  while (!server_.is_running() && !*returned) std::this_thread::yield();
}

void PeerServer::Stop() {
  if (!listener_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopRequested_ = true;
  }
  stopping_.notify_all();
  server_.stop();
  listener_.join();
}

std::string PeerServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void PeerServer::SetFault(const std::string& path, PeerFault fault) {
  const std::lock_guard lock(mutex_);
  faults_[path] = std::move(fault);
}

void PeerServer::ClearFaults() {
  const std::lock_guard lock(mutex_);
  faults_.clear();
}

std::vector<RecordedRequest> PeerServer::Requests(const std::string& path) const { return requests_.Of(path); }

void PeerServer::Get(std::string path, PeerHandler handler) { server_.Get(path, Wrap(path, std::move(handler))); }

void PeerServer::Post(std::string path, PeerHandler handler) { server_.Post(path, Wrap(path, std::move(handler))); }

httplib::Server::Handler PeerServer::Wrap(std::string path, PeerHandler handler) {
  return [this, path = std::move(path), handler = std::move(handler)](
             const httplib::Request& request, httplib::Response& response) { Serve(path, handler, request, response); };
}

void PeerServer::Serve(const std::string& path, const PeerHandler& handler, const httplib::Request& request,
                       httplib::Response& response) {
  requests_.Add(path, RecordedRequest::From(request));
  PeerFault fault;
  {
    std::unique_lock lock(mutex_);
    if (const auto found = faults_.find(path); found != faults_.end()) fault = found->second;
    stopping_.wait_for(lock, fault.delay, [this] { return stopRequested_; });
  }
  if (fault.status != 0 || fault.body) {
    response.status = fault.status != 0 ? fault.status : 200;
    response.set_content(fault.body.value_or(""), "text/plain");
  } else {
    handler(request, response);
  }
  if (fault.truncateAfter) Truncate(response, *fault.truncateAfter);
}

std::string FieldValue(const httplib::Request& request, const std::string& name) {
  if (request.has_param(name)) return request.get_param_value(name);
  return request.has_file(name) ? request.get_file_value(name).content : std::string();
}

void ReplyJson(httplib::Response& response, const nlohmann::json& value) {
  response.set_content(value.dump(), "application/json");
}

void ReplyBadRequest(httplib::Response& response, const std::string& message) {
  response.status = 400;
  response.set_content(message, "text/plain");
}

}  // namespace peers
