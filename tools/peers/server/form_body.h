#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace peers {

// The fields of an application/x-www-form-urlencoded body in the order they were sent.
// A broken escape is kept as it stands rather than guessed at.
std::vector<std::pair<std::string, std::string>> DecodeFormBody(std::string_view body);

}  // namespace peers
