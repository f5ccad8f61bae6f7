#pragma once

#include <string>

namespace engine {

// Hands an http or https address to the desktop's opener ("xdg-open") as a single argument,
// without a shell. Anything else is refused, so an address can never pass as an option or
// reach a local file. False when refused or when the opener could not be started;
// the opener itself is not waited for.
bool LaunchSystemBrowser(const std::string& url);

}  // namespace engine
