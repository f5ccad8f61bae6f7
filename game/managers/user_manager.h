#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

// The login gate and account manager, on the persistent object beside the player manager.
class UserManager : public engine::Behaviour {
  ENGINE_COMPONENT(UserManager)

 public:
  // Build index of the main-menu scene, loaded once a login succeeds.
  std::int32_t menuSceneIndex = 4;

  // Shown by the backend client's manager while the server information cannot be had.
  engine::Ref<engine::SceneObject> findingServerPanel;
  void ShowFindingServerPanel(bool show) {
    if (findingServerPanel) findingServerPanel->SetActive(show);
  }
};
