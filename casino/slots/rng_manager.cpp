/*
 * Routes a draw to the source its caller names. The twister, the remote provider and the failure
 * flag are static, so every caller shares them.
 */
#include "casino/slots/rng_manager.h"

#include <optional>

#include "casino/slots/rn_crypto.h"
#include "engine/core/static_reset.h"
#include "engine/math/random.h"

namespace {

engine::Resettable<std::optional<MersenneTwister>> twister;
engine::Resettable<RNGManager::RemoteProvider> remoteProvider;
engine::Resettable<bool> remoteFailed{false};

}  // namespace

MersenneTwister& RNGManager::rng() {
  if (!twister.get()) twister.get().emplace();
  return *twister.get();
}

std::uint32_t RNGManager::getRandomRange(pRNGs activeRNG, int min, int max) {
  switch (activeRNG) {
    case pRNGs::RngNativeDotNet:
      return static_cast<std::uint32_t>(engine::Random::Range(min, max));
    case pRNGs::RngMersenneTwister:
      // The bounds turn unsigned here, so a negative min with a max of 0 or more throws
      // std::out_of_range, as equal bounds do.
      return rng().NextUInt32(static_cast<std::uint32_t>(min), static_cast<std::uint32_t>(max));
    case pRNGs::RngCryptoServiceProvider:
      return static_cast<std::uint32_t>(RNCrypto::GetRandomIntBetween(min, max));
    case pRNGs::RngSolvaneGamesProvider: {
      if (!remoteProvider.get()) return 0u;
      // Cleared before the call, or a failure reported during an earlier draw would discard this
      // one's value.
      remoteFailed = false;
      const int value = remoteProvider.get()(min, max);
      if (remoteFailed) return getRandomRange(pRNGs::RngNativeDotNet, min, max);
      return static_cast<std::uint32_t>(value);
    }
  }
  return 0;
}

void RNGManager::SetRemoteProvider(RemoteProvider provider) { remoteProvider = std::move(provider); }

void RNGManager::ReportRemoteFailure() { remoteFailed = true; }
