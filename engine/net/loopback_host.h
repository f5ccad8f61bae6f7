#pragma once

#include <string_view>

namespace engine {

// True for "localhost", 127.0.0.0/8 and [::1]: the hosts that plain http may reach.
bool IsLoopbackHost(std::string_view host);

}  // namespace engine
