#include "engine/math/session_seed.h"

#include "engine/math/random.h"

namespace engine {
namespace {

struct Session {
  std::optional<std::uint32_t> seed;
  std::mt19937 entropy;
};

Session& Current() {
  static Session session;
  return session;
}

// Mixed with the seed so that the entropy draws do not repeat the shared generator's own
// sequence, which starts from the bare seed.
constexpr std::uint32_t kEntropyStream = 0x5e55'10aa;

}  // namespace

void SessionSeed::Set(std::uint32_t seed) {
  Session& session = Current();
  session.seed = seed;
  std::seed_seq mixed{seed, kEntropyStream};
  session.entropy.seed(mixed);
  Random::Seed(seed);
}

void SessionSeed::Clear() { Current().seed.reset(); }

std::optional<std::uint32_t> SessionSeed::Get() { return Current().seed; }

std::mt19937* SessionSeed::Entropy() {
  Session& session = Current();
  return session.seed ? &session.entropy : nullptr;
}

}  // namespace engine
