#pragma once

#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tools/peers/server/kept_alive_server.h"
#include "tools/peers/server/peer_database.h"
#include "tools/peers/server/peer_fault.h"
#include "tools/peers/server/request_log.h"

namespace peers {

using PeerHandler = std::function<void(const httplib::Request&, httplib::Response&)>;

// What a service registers its paths with; every path gets request recording and faults.
class PeerRoutes {
 public:
  virtual ~PeerRoutes() = default;
  virtual void Get(std::string path, PeerHandler handler) = 0;
  virtual void Post(std::string path, PeerHandler handler) = 0;
};

// An HTTP server on 127.0.0.1 whose services share one SQLite database. Start returns once
// the port accepts connections; the listen loop runs on the server's own thread until Stop.
// Connections stay open for further requests until they are idle for `idleSeconds`, and wait
// for them without holding one of the kWorkers that serve requests (see KeptAliveServer). A handler
// that throws answers a bare 500: no reply ever carries the text of an exception.
class PeerServer : private PeerRoutes {
 public:
  // Longer than a client keeps an idle connection for reuse (libcurl: 118 s), so the server never
  // closes a connection just as a client sends its next request on it, which the client would
  // read as an empty reply.
  static constexpr int kIdleSeconds = 120;
  static constexpr std::size_t kWorkers = 64;

  struct Options {
    int port = 0;                        // 0: any free port
    std::filesystem::path dataFolder{};  // empty: the database stays in memory
    std::size_t requestLogLimit = 1000;  // the latest requests kept for Requests
    int idleSeconds = kIdleSeconds;      // how long a kept-alive connection may wait for a request
  };

  explicit PeerServer(Options options);
  ~PeerServer() override;
  PeerServer(const PeerServer&) = delete;
  PeerServer& operator=(const PeerServer&) = delete;

  PeerRoutes& routes() { return *this; }
  PeerDatabase& database() { return database_; }

  void Start();
  void Stop();
  int port() const { return port_; }
  std::string Url(std::string_view path) const;

  void SetFault(const std::string& path, PeerFault fault);
  void ClearFaults();
  std::vector<RecordedRequest> Requests(const std::string& path) const;

 private:
  void Get(std::string path, PeerHandler handler) override;
  void Post(std::string path, PeerHandler handler) override;
  httplib::Server::Handler Wrap(std::string path, PeerHandler handler);
  void Serve(const std::string& path, const PeerHandler& handler, const httplib::Request& request,
             httplib::Response& response);

  Options options_;
  PeerDatabase database_;
  KeptAliveServer server_;
  std::thread listener_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopRequested_ = false;
  std::map<std::string, PeerFault, std::less<>> faults_;
  RequestLog requests_;
  int listenSocket_ = -1;
};

// The value of a form field or query parameter, from either body kind; empty when absent.
std::string FieldValue(const httplib::Request& request, const std::string& name);
void ReplyJson(httplib::Response& response, const nlohmann::json& value);
void ReplyBadRequest(httplib::Response& response, const std::string& message);

}  // namespace peers
