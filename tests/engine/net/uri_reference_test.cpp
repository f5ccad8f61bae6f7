/*
 * Checks ResolveUriReference with two tables: one of standard examples resolved against a single
 * base address, and one of script paths resolved against server roots. The second pins down how a
 * trailing slash on the root changes the outcome.
 */
#include "engine/net/uri_reference.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Resolution {
  const char* reference;
  const char* expected;
};

// The reference resolution examples of RFC 3986 section 5.4, against its base address.
constexpr Resolution kResolutions[] = {
    {"g:h", "g:h"},
    {"g", "http://a/b/c/g"},
    {"./g", "http://a/b/c/g"},
    {"g/", "http://a/b/c/g/"},
    {"/g", "http://a/g"},
    {"//g", "http://g"},
    {"?y", "http://a/b/c/d;p?y"},
    {"g?y", "http://a/b/c/g?y"},
    {"#s", "http://a/b/c/d;p?q#s"},
    {"g#s", "http://a/b/c/g#s"},
    {"g?y#s", "http://a/b/c/g?y#s"},
    {";x", "http://a/b/c/;x"},
    {"g;x", "http://a/b/c/g;x"},
    {"g;x?y#s", "http://a/b/c/g;x?y#s"},
    {"", "http://a/b/c/d;p?q"},
    {".", "http://a/b/c/"},
    {"./", "http://a/b/c/"},
    {"..", "http://a/b/"},
    {"../", "http://a/b/"},
    {"../g", "http://a/b/g"},
    {"../..", "http://a/"},
    {"../../", "http://a/"},
    {"../../g", "http://a/g"},
    {"../../../g", "http://a/g"},
    {"../../../../g", "http://a/g"},
    {"/./g", "http://a/g"},
    {"/../g", "http://a/g"},
    {"g.", "http://a/b/c/g."},
    {".g", "http://a/b/c/.g"},
    {"g..", "http://a/b/c/g.."},
    {"..g", "http://a/b/c/..g"},
    {"./../g", "http://a/b/g"},
    {"./g/.", "http://a/b/c/g/"},
    {"g/./h", "http://a/b/c/g/h"},
    {"g/../h", "http://a/b/c/h"},
    {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
    {"g;x=1/../y", "http://a/b/c/y"},
    {"g?y/./x", "http://a/b/c/g?y/./x"},
    {"g?y/../x", "http://a/b/c/g?y/../x"},
    {"g#s/./x", "http://a/b/c/g#s/./x"},
    {"g#s/../x", "http://a/b/c/g#s/../x"},
    {"http:g", "http:g"},
};

TEST(UriReference, ResolvesTheStandardExamples) {
  for (const Resolution& resolution : kResolutions) {
    // The base has a path, a parameter and a query, so each kind of reference shows what it keeps.
    // For "../g" the last segment "d;p" is dropped, leaving /b/c/, then ".." removes "c", giving
    // /b/g. An empty reference keeps the query, while "?y" replaces it.
    EXPECT_EQ(ResolveUriReference("http://a/b/c/d;p?q", resolution.reference), resolution.expected)
        << "reference \"" << resolution.reference << "\"";
  }
}

TEST(UriReference, AppendsAScriptToARootWithATrailingSlash) {
  const struct {
    const char* root;
    const char* script;
    const char* expected;
  } cases[] = {
      {"https://api.example.com/backend/", "users.php", "https://api.example.com/backend/users.php"},
      {"https://api.example.com/backend", "users.php", "https://api.example.com/users.php"},
      {"https://api.example.com", "users.php", "https://api.example.com/users.php"},
      {"http://127.0.0.1:8080/rewards/", "api/v1/getconfig", "http://127.0.0.1:8080/rewards/api/v1/getconfig"},
  };
  // Without a trailing slash "backend" counts as the last segment and is replaced, so users.php
  // lands directly under the host. A root with no path at all still gets the separating slash.
  for (const auto& c : cases) EXPECT_EQ(ResolveUriReference(c.root, c.script), c.expected) << c.root;
}

}  // namespace
}  // namespace engine
