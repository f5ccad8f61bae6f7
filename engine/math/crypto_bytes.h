#pragma once

#include <cstdint>
#include <span>

namespace engine {

// Random bytes for game code from the system's cryptographic generator (libsodium's), or from
// the session's generator while a session seed is set (engine/math/session_seed.h).
class CryptoBytes {
 public:
  static void Fill(std::span<std::uint8_t> buffer);
};

}  // namespace engine
