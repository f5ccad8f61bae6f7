#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/fx/camera.h"
#include "engine/ui/image.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}

// Keeps its camera's range at the profile's view distance, read as a percentage of the range the
// camera had when created, and the fog ending `fogBuffer` short of it. Without a player manager
// or a profile it leaves the camera alone.
class CameraViewDistance : public engine::Behaviour {
  ENGINE_COMPONENT(CameraViewDistance)

 public:
  float fogBuffer = 0.0f;

  float farClipPlane() const { return farClipPlane_; }

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Camera> camera_;
  float farClipPlane_ = 0.0f;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager_;
};

// Switches the scene's fog off while its camera renders, when fog was on as it was created.
class DisableFogOnRender : public engine::Behaviour {
  ENGINE_COMPONENT(DisableFogOnRender)

 public:
  bool fogEnabledOnStart() const { return fogEnabledOnStart_; }

  void Awake() override;
  void OnPreRender() override;
  void OnPostRender() override;

 private:
  bool fogEnabledOnStart_ = false;
};

// Hands the action mode's world health bar the image it colours and fills.
class ImageAccessor : public engine::Behaviour {
  ENGINE_COMPONENT(ImageAccessor)

 public:
  engine::Ref<engine::Image> image;
};

// Markers that scenes place; they have no behaviour.
class DistanceCull : public engine::Behaviour {
  ENGINE_COMPONENT(DistanceCull)
};

class GameEventTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(GameEventTrigger)
};

class MobileCameraEffects : public engine::Behaviour {
  ENGINE_COMPONENT(MobileCameraEffects)
};
