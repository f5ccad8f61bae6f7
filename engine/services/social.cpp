/*
 * Keeps the active platform in one slot shared by both accessors; Active returns its own
 * shared_ptr, so a caller's platform outlives a later SetActive.
 */
#include "engine/services/social.h"

#include "engine/core/static_reset.h"

namespace engine {
namespace {

Resettable<std::shared_ptr<ISocialPlatform>>& ActivePlatform() {
  static Resettable<std::shared_ptr<ISocialPlatform>> platform;
  return platform;
}

}  // namespace

std::shared_ptr<ISocialPlatform> Social::Active() { return ActivePlatform().get(); }

void Social::SetActive(std::shared_ptr<ISocialPlatform> platform) { ActivePlatform() = std::move(platform); }

}  // namespace engine
