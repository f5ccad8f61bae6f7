#include "tools/peers/server/kept_alive_server.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace peers {

using Clock = std::chrono::steady_clock;

// One client's connection, closed with its owner, and the bytes it sent past the request that
// was read last (a client may send its next request before the reply to this one).
struct KeptAliveServer::Connection {
  Connection(socket_t socket, std::size_t requestsLeft) : socket(socket), requestsLeft(requestsLeft) {}
  ~Connection() {
    shutdown(socket, SHUT_RDWR);
    close(socket);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool HasBuffered() const { return taken < buffered.size(); }

  const socket_t socket;
  std::size_t requestsLeft;
  std::string buffered;
  std::size_t taken = 0;
  Clock::time_point idleSince{};
};

namespace {

// Whether `events` come on the socket within the time given (0: now).
bool Awaits(socket_t socket, short events, int milliseconds) {
  pollfd entry{socket, events, 0};
  int ready = 0;
  do {
    ready = poll(&entry, 1, milliseconds);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

int Milliseconds(time_t seconds, time_t microseconds) { return static_cast<int>(seconds * 1000 + microseconds / 1000); }

template <typename Name>
void Address(socket_t socket, Name name, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  char host[NI_MAXHOST] = "";
  char service[NI_MAXSERV] = "0";
  if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                NI_NUMERICHOST | NI_NUMERICSERV);
  }
  ip = host;
  port = std::atoi(service);
}

// A connection as the request parser reads it. The parser asks for its request line a byte at a
// time, so each receive takes what has arrived and hands it out as asked; what is left stays
// with the connection for its next request.
class ConnectionStream final : public httplib::Stream {
 public:
  ConnectionStream(KeptAliveServer::Connection& connection, int readMilliseconds, int writeMilliseconds)
      : connection_(connection), readMilliseconds_(readMilliseconds), writeMilliseconds_(writeMilliseconds) {}

  bool is_readable() const override {
    return connection_.HasBuffered() || Awaits(connection_.socket, POLLIN, readMilliseconds_);
  }
  bool is_writable() const override { return Awaits(connection_.socket, POLLOUT, writeMilliseconds_); }

  ssize_t read(char* data, size_t size) override {
    if (!connection_.HasBuffered()) {
      if (!is_readable()) return -1;
      char chunk[4096];
      ssize_t received = 0;
      do {
        received = recv(connection_.socket, chunk, sizeof chunk, 0);
      } while (received < 0 && errno == EINTR);
      if (received <= 0) return received;
      connection_.buffered.assign(chunk, static_cast<std::size_t>(received));
      connection_.taken = 0;
    }
    const std::size_t count = std::min(size, connection_.buffered.size() - connection_.taken);
    std::memcpy(data, connection_.buffered.data() + connection_.taken, count);
    connection_.taken += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* data, size_t size) override {
    if (!is_writable()) return -1;
    ssize_t sent = 0;
    do {
      sent = send(connection_.socket, data, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Address(connection_.socket, getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Address(connection_.socket, getsockname, ip, port);
  }
  socket_t socket() const override { return connection_.socket; }

 private:
  KeptAliveServer::Connection& connection_;
  const int readMilliseconds_;
  const int writeMilliseconds_;
};

}  // namespace

// The listen loop's task queue: accepted connections go to the server's workers, and the
// shutdown at the loop's end closes the server's connections.
class KeptAliveServer::Queue final : public httplib::TaskQueue {
 public:
  explicit Queue(KeptAliveServer& server) : server_(server) { server_.Open(); }
  void enqueue(std::function<void()> task) override { server_.workers_->enqueue(std::move(task)); }
  void shutdown() override { server_.Close(); }

 private:
  KeptAliveServer& server_;
};

KeptAliveServer::KeptAliveServer(std::size_t workers, std::chrono::seconds idle, std::size_t requestsPerConnection)
    : workerCount_(workers), idle_(idle), requestsPerConnection_(requestsPerConnection) {
  new_task_queue = [this] { return new Queue(*this); };
  // What the replies announce; the watcher keeps to the same.
  set_keep_alive_timeout(idle.count());
  set_keep_alive_max_count(requestsPerConnection);
}

KeptAliveServer::~KeptAliveServer() { Close(); }

void KeptAliveServer::Open() {
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("Cannot make the watcher's pipe");
  workers_ = std::make_unique<httplib::ThreadPool>(workerCount_);
  {
    const std::lock_guard lock(mutex_);
    closing_ = false;
  }
  watcher_ = std::thread([this] { Watch(); });
}

void KeptAliveServer::Close() {
  {
    const std::lock_guard lock(mutex_);
    if (closing_) return;
    closing_ = true;
  }
  const char byte = 0;
  (void)!::write(wake_[1], &byte, 1);
  watcher_.join();
  {
    const std::lock_guard lock(mutex_);
    parked_.clear();
  }
  // Requests under way are answered; their connections then close, as nothing is parked now.
  workers_->shutdown();
  workers_.reset();
  for (int& end : wake_) {
    close(end);
    end = -1;
  }
}

bool KeptAliveServer::process_and_close_socket(socket_t socket) {
  Serve(std::make_unique<Connection>(socket, requestsPerConnection_));
  return true;
}

void KeptAliveServer::Serve(std::unique_ptr<Connection> connection) {
  // A client that connected but has sent nothing yet waits with the watcher, not on a worker.
  if (!connection->HasBuffered() && !Awaits(connection->socket, POLLIN, 0)) return Park(std::move(connection));
  ConnectionStream stream(*connection, Milliseconds(read_timeout_sec_, read_timeout_usec_),
                          Milliseconds(write_timeout_sec_, write_timeout_usec_));
  const bool last = --connection->requestsLeft == 0 || svr_sock_ == INVALID_SOCKET;
  bool closedByClient = false;
  if (!process_request(stream, last, closedByClient, nullptr) || closedByClient || last) return;
  Park(std::move(connection));
}

void KeptAliveServer::Park(std::unique_ptr<Connection> connection) {
  {
    const std::lock_guard lock(mutex_);
    if (closing_) return;
    if (!connection->HasBuffered()) {
      connection->idleSince = Clock::now();
      parked_.push_back(std::move(connection));
      const char byte = 0;
      (void)!::write(wake_[1], &byte, 1);
      return;
    }
  }
  Dispatch(std::move(connection));
}

void KeptAliveServer::Dispatch(std::unique_ptr<Connection> connection) {
  // The pool takes copyable tasks only; the task owns the connection again when it runs, and
  // the pool runs every task it took before it ends.
  workers_->enqueue([this, raw = connection.release()] { Serve(std::unique_ptr<Connection>(raw)); });
}

void KeptAliveServer::Watch() {
  std::vector<pollfd> entries;
  std::vector<std::unique_ptr<Connection>> ready;
  std::unique_lock lock(mutex_);
  while (!closing_) {
    entries.assign(1, pollfd{wake_[0], POLLIN, 0});
    Clock::time_point deadline = Clock::time_point::max();
    for (const auto& connection : parked_) {
      entries.push_back(pollfd{connection->socket, POLLIN, 0});
      deadline = std::min(deadline, connection->idleSince + idle_);
    }
    lock.unlock();
    int timeout = -1;
    if (deadline != Clock::time_point::max()) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      timeout = static_cast<int>(std::clamp<decltype(left)>(left, 0, 60'000));
    }
    poll(entries.data(), entries.size(), timeout);
    char drained[64];
    while (::read(wake_[0], drained, sizeof drained) > 0) {
    }
    lock.lock();
    // Only the watcher takes connections out, so the first entries still name those it polled.
    const Clock::time_point now = Clock::now();
    std::size_t kept = 0;
    for (std::size_t index = 0; index < parked_.size(); ++index) {
      std::unique_ptr<Connection>& connection = parked_[index];
      if (index + 1 < entries.size() && entries[index + 1].revents != 0) {
        ready.push_back(std::move(connection));
      } else if (now - connection->idleSince < idle_) {
        if (kept != index) parked_[kept] = std::move(connection);
        ++kept;
      }
      // Else idle for too long: it closes as it goes.
    }
    parked_.resize(kept);
    lock.unlock();
    for (auto& connection : ready) Dispatch(std::move(connection));
    ready.clear();
    lock.lock();
  }
}

}  // namespace peers
