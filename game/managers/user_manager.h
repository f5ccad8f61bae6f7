#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// The login gate and account manager, on the persistent object beside the player manager.
class UserManager : public engine::Behaviour {
  ENGINE_COMPONENT(UserManager)

 public:
  // Build index of the main-menu scene, loaded once a login succeeds.
  std::int32_t menuSceneIndex = 4;
};
