#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace peers {

// Connections that the kernel dropped because the listen queue of the socket listening on
// 127.0.0.1:`port` in this process was full; none when no such socket is found.
std::optional<std::uint32_t> ListenDrops(int port);

// Sends `count` requests on as many connections, all opened at once before any reply is read,
// and answers each reply's status line ("" for a connection that got none within a bound).
std::vector<std::string> BurstOfRequests(int port, const std::string& request, int count);

}  // namespace peers
