#pragma once

#include <string>
#include <string_view>

namespace Drennic {

// Lower-case hexadecimal digests of the text taken one byte per character as ASCII, every byte
// outside ASCII read as "?": the backend stores password digests made this way. Empty text
// gives empty text, not the digest of nothing.
std::string EncryptMD5(std::string_view text);
std::string EncryptSHA1(std::string_view text);

}  // namespace Drennic
