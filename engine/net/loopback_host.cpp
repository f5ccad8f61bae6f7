/*
 * Decides from the text of a host alone, without a name lookup, whether it is the local machine:
 * first by name, then as a bracketed IPv6 address, then as IPv4.
 */
#include "engine/net/loopback_host.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

namespace {

bool IsLocalhostName(std::string_view host) {
  constexpr std::string_view kName = "localhost";
  const auto asciiLower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(host.begin(), host.end(), kName.begin(), kName.end(),
                    [&](char a, char b) { return asciiLower(a) == b; });
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
  if (IsLocalhostName(host)) return true;
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    // inet_pton needs a terminated string without the brackets, hence the copy.
    const std::string address(host.substr(1, host.size() - 2));
    in6_addr parsed{};
    return inet_pton(AF_INET6, address.c_str(), &parsed) == 1 &&
           std::memcmp(&parsed, &in6addr_loopback, sizeof parsed) == 0;
  }
  const std::string address(host);
  in_addr parsed{};
  return inet_pton(AF_INET, address.c_str(), &parsed) == 1 && (ntohl(parsed.s_addr) >> 24) == 127;
}

}  // namespace engine
