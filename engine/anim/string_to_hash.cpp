#include "engine/anim/string_to_hash.h"

#include <cstdint>

namespace engine {

// 32-bit FNV-1a: cheap, and spreads short names well.
int StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace engine
