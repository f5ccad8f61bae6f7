#include "engine/math/crypto_bytes.h"

#include <sodium.h>

#include <mutex>
#include <stdexcept>

#include "engine/math/session_seed.h"

namespace engine {
namespace {

void InitialiseSodiumOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) throw std::runtime_error("Cannot initialise libsodium");
  });
}

}  // namespace

void CryptoBytes::Fill(std::span<std::uint8_t> buffer) {
  // An empty span may carry no address, which the system generator must not be given.
  if (buffer.empty()) return;
  if (std::mt19937* seeded = SessionSeed::Entropy()) {
    // Little-endian words, so a seeded session reads the same bytes on every platform.
    for (std::size_t at = 0; at < buffer.size(); at += 4) {
      const auto word = static_cast<std::uint32_t>((*seeded)());
      for (std::size_t i = 0; i < 4 && at + i < buffer.size(); ++i) {
        buffer[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
      }
    }
    return;
  }
  InitialiseSodiumOnce();
  randombytes_buf(buffer.data(), buffer.size());
}

}  // namespace engine
