/*
 * Turns an HTTP status code into its reason phrase by a binary search over a constant table sorted
 * by code. A code that has no entry gives "Unknown".
 */
#include "engine/net/http_reason_phrase.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// Entries must stay in ascending order of code, because the lookup is a binary search. The array
// size must match the number of rows: an extra row does not compile, while a missing one leaves a
// zero-coded entry at the end, which breaks the order.
constexpr std::array<std::pair<long, std::string_view>, 44> kPhrases{{
    {100, "Continue"},
    {101, "Switching Protocols"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Content Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {422, "Unprocessable Content"},
    {429, "Too Many Requests"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {507, "Insufficient Storage"},
    {511, "Network Authentication Required"},
}};

}  // namespace

std::string_view HttpReasonPhrase(long code) {
  const auto found = std::lower_bound(kPhrases.begin(), kPhrases.end(), code,
                                      [](const auto& entry, long wanted) { return entry.first < wanted; });
  // The search stops at the first code not below the wanted one, so the match still has to be
  // checked: 418 lands on 422, and 600 runs off the end.
  return found != kPhrases.end() && found->first == code ? found->second : "Unknown";
}

}  // namespace engine
