#pragma once

#include <string>
#include <string_view>

namespace engine {

// Digests of the bytes given, as lower-case hexadecimal (32 digits for MD5, 40 for SHA-1).
std::string Md5Hex(std::string_view bytes);
std::string Sha1Hex(std::string_view bytes);

}  // namespace engine
