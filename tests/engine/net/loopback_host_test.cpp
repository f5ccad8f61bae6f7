/*
 * Checks that IsLoopbackHost accepts localhost regardless of case, addresses starting with 127 and
 * the bracketed [::1], and rejects neighbouring addresses, longer names that merely begin with a
 * loopback one, an unbracketed ::1 and an empty host.
 */
#include "engine/net/loopback_host.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LoopbackHost, AcceptsOnlyLoopbackNamesAndAddresses) {
  const struct {
    const char* host;
    bool loopback;
  } cases[] = {
      {"localhost", true},
      {"LocalHost", true},
      {"127.0.0.1", true},
      {"127.255.3.4", true},
      {"[::1]", true},
      {"128.0.0.1", false},
      {"126.255.255.255", false},
      {"0.0.0.0", false},
      {"example.com", false},
      {"localhost.example.com", false},
      {"127.0.0.1.example.com", false},
      {"[::2]", false},
      {"::1", false},
      {"", false},
      {"localhos", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsLoopbackHost(c.host), c.loopback) << c.host;
}

}  // namespace
}  // namespace engine
