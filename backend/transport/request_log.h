#pragma once

#include <string>
#include <string_view>

#include "engine/net/web_form.h"

namespace Drennic {

// What the debug log may show of a request and a reply: secrets never reach the log.

// The URL-encoded body with the values of "Password", "UGUID" and "Code" masked.
std::string MaskedFormBody(const engine::WebForm& form);

// The reply text with the value of every "GUID" key masked, whether it stands in the text
// itself or in JSON carried inside a string (backslash-escaped, at any depth).
std::string MaskedReplyText(std::string_view text);

}  // namespace Drennic
