#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/reset/static_reset.h"

class _SpindrelWrapper;

namespace ZoltraneDynamics {

// The slots launcher on the wrapper's "_Spindrel" host. Each frame, while no casino game is live,
// it asks the wrapper's object to make one (the message "InstantiateCasinoGame", which needs no
// receiver), and keeps a live one active. The first launcher of a run is kept; a later one
// destroys its own object.
class _Spindrel : public engine::Behaviour {
  ENGINE_COMPONENT(_Spindrel)

 public:
  static inline engine::Resettable<engine::Ref<_Spindrel>> instance;
  // The wrapper that made the kept launcher.
  static inline engine::Resettable<engine::Ref<_SpindrelWrapper>> wrapper;
  // Nothing assigns it, so the message goes out every frame.
  static inline engine::Resettable<engine::Ref<engine::SceneObject>> casinoGame;

  void Awake() override;
  void Update() override;
};

}  // namespace ZoltraneDynamics
