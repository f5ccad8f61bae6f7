#pragma once

#include <string_view>

namespace engine {

// The standard reason phrase of an HTTP status code (RFC 9110), "Unknown" for others.
std::string_view HttpReasonPhrase(long code);

}  // namespace engine
