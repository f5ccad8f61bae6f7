#pragma once

#include <string>
#include <string_view>

namespace engine {

// The ASCII form of a domain name by IDNA (UTS #46, non-transitional): labels in other
// scripts become "xn--" punycode, letters are folded to lower case ("Bücher.de" →
// "xn--bcher-kva.de"). Throws DataError with the reason for a name the standard refuses,
// and for an empty name or an empty label ("a..b"); a single trailing dot is kept.
std::string DomainToAscii(std::string_view name);

}  // namespace engine
