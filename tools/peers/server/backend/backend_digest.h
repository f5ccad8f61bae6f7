#pragma once

#include <string>
#include <string_view>

namespace peers {

// The digests the backend keeps and checks, as lower-case hexadecimal of the text's ASCII
// bytes: every character outside ASCII counts as "?" (one per UTF-16 unit, as clients count).
std::string PasswordDigest(std::string_view password);
std::string Sha1Hex(std::string_view text);

// A lower-case hexadecimal MD5 digest: what a client must send instead of a clear password.
bool IsMd5Digest(std::string_view text);

}  // namespace peers
