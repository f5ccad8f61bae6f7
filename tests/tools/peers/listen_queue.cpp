/*
 * Lets a test look at the listen queue of a server running in its own process, and put load on it.
 * One half searches the process's descriptors for the listening socket and reads the drop counter
 * the kernel keeps for it. The other drives many non-blocking connections from one thread with
 * poll, moving each from sending to receiving to done. The two share no state, so a caller can
 * read the counter before and after a burst.
 */
#include "tests/tools/peers/listen_queue.h"

#include <fcntl.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "tests/support/network_guard.h"

namespace peers {
namespace {

// Any descriptor may be passed: on a file or a pipe getsockopt fails, and the chain ends in false.
// The family is checked before the port is trusted, because sin_port has a meaning only in an IPv4
// address.
bool ListensOn(int socket, int port) {
  int listening = 0;
  socklen_t size = sizeof listening;
  sockaddr_in address{};
  socklen_t addressSize = sizeof address;
  return getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening == 1 &&
         getsockname(socket, reinterpret_cast<sockaddr*>(&address), &addressSize) == 0 &&
         address.sin_family == AF_INET && ntohs(address.sin_port) == port;
}

// `sent` is always a prefix of the request, so its size is both the progress made and the offset
// of the next send.
struct Connection {
  int socket = -1;
  std::string sent;
  std::string received;
  bool done = false;
};

}  // namespace

std::optional<std::uint32_t> ListenDrops(int port) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    // Entries here are named by descriptor number, so "17" becomes 17 and stoi has a number to
    // parse.
    const int socket = std::stoi(entry.path().filename().string());
    if (!ListensOn(socket, port)) continue;
    std::uint32_t memory[SK_MEMINFO_VARS] = {};
    socklen_t size = sizeof memory;
    if (getsockopt(socket, SOL_SOCKET, SO_MEMINFO, memory, &size) != 0) return std::nullopt;
    return memory[SK_MEMINFO_DROPS];
  }
  return std::nullopt;
}

std::vector<std::string> BurstOfRequests(int port, const std::string& request, int count) {
  std::vector<Connection> connections(count);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (Connection& connection : connections) {
    connection.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // A non-blocking connect returns before the handshake ends. Its result is not read here; the
    // socket's later poll events tell how it went.
    connect(connection.socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  // A bound on a hung server, not a measure of speed.
  const auto deadline = std::chrono::steady_clock::now() + test_support::kNetworkGuard;
  std::vector<pollfd> watched(count);
  for (bool pending = true; pending && std::chrono::steady_clock::now() < deadline;) {
    for (int i = 0; i < count; ++i) {
      const Connection& connection = connections[i];
      const bool sending = connection.sent.size() < request.size();
      // poll skips an entry whose descriptor is negative, which keeps index i the same in
      // `watched` and `connections` after some have finished.
      watched[i] = {connection.done ? -1 : connection.socket, static_cast<short>(sending ? POLLOUT : POLLIN), 0};
    }
    // Waking at least every 100 ms lets the loop check its deadline even when no socket has an
    // event.
    poll(watched.data(), watched.size(), 100);
    pending = false;
    for (int i = 0; i < count; ++i) {
      Connection& connection = connections[i];
      if (connection.done) continue;
      pending = true;
      if (watched[i].revents & POLLOUT) {
        const ssize_t sent = send(connection.socket, request.data() + connection.sent.size(),
                                  request.size() - connection.sent.size(), MSG_NOSIGNAL);
        if (sent > 0) connection.sent.append(request, connection.sent.size(), static_cast<std::size_t>(sent));
        if (sent < 0) connection.done = true;
      } else if (watched[i].revents & (POLLIN | POLLHUP | POLLERR)) {
        char buffer[4096];
        const ssize_t got = recv(connection.socket, buffer, sizeof buffer, 0);
        if (got > 0) connection.received.append(buffer, static_cast<std::size_t>(got));
        // Zero means the server closed its side, the normal end of a reply. A request that leaves
        // the connection open would therefore keep the loop going until the deadline.
        if (got <= 0) connection.done = true;
      }
    }
  }
  std::vector<std::string> statusLines;
  for (Connection& connection : connections) {
    close(connection.socket);
    // Without a line end, find gives npos and substr takes all that was received, which is "" for
    // a silent connection.
    statusLines.push_back(connection.received.substr(0, connection.received.find("\r\n")));
  }
  return statusLines;
}

}  // namespace peers
