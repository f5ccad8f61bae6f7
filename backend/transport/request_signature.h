#pragma once

#include <cstdint>
#include <string_view>

#include "engine/net/web_form.h"

namespace Drennic {

// Adds "sig_time" (the local time in ticks) and "sig_crc" (the SHA-1 of the ticks text, the
// session token and the key joined with nothing between). The token is the form's "UGUID" when
// it carries "UID" and "UGUID", else empty: the backend checks the token the request names.
void SignForm(engine::WebForm& form, std::int64_t ticks, std::string_view secretKey);

}  // namespace Drennic
