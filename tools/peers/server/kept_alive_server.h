#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace peers {

// An HTTP server whose kept-alive connections hold no worker while they wait: a worker serves
// one request and hands the connection to a watcher, which gives it back to a worker when its
// next request arrives and closes it after `idle` without one. So any number of clients may
// keep their connections, and `workers` bounds only the requests served at once. The workers
// and the watcher live while the listen loop runs; when it ends, idle connections are closed
// and requests under way are finished first.
class KeptAliveServer : public httplib::Server {
 public:
  KeptAliveServer(std::size_t workers, std::chrono::seconds idle, std::size_t requestsPerConnection);
  ~KeptAliveServer() override;
  KeptAliveServer(const KeptAliveServer&) = delete;
  KeptAliveServer& operator=(const KeptAliveServer&) = delete;

  struct Connection;

 private:
  class Queue;

  // Called by the listen loop, on a worker, for each accepted connection.
  bool process_and_close_socket(socket_t socket) override;
  void Open();
  void Close();
  void Serve(std::unique_ptr<Connection> connection);
  void Park(std::unique_ptr<Connection> connection);
  void Dispatch(std::unique_ptr<Connection> connection);
  void Watch();

  const std::size_t workerCount_;
  const std::chrono::seconds idle_;
  const std::size_t requestsPerConnection_;

  std::unique_ptr<httplib::ThreadPool> workers_;
  std::thread watcher_;
  int wake_[2] = {-1, -1};  // a pipe: a byte written wakes the watcher

  std::mutex mutex_;
  bool closing_ = true;
  std::vector<std::unique_ptr<Connection>> parked_;
};

}  // namespace peers
