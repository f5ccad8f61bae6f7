/*
 * Fades a material's emission in and out as the target changes. ActivateTarget sets a flag and
 * starts the routine; DeactiveTarget only clears the flag, which the running routine notices on
 * its next frame and answers by fading back.
 */
#include "action/targetable.h"

#include <algorithm>

#include "engine/core/time.h"
#include "foundation/events/game_events.h"

using SolvaneGames::Events::GameEvents;

namespace {
constexpr const char* kEmissionColor = "_EmissionColor";
}

void Targetable::Awake() {
  renderer = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  material_ = renderer ? renderer->sharedMaterial() : nullptr;
  GameEvents::Gameplay::playerTargetChanged.Add(*this, &Targetable::ActivateTarget);
}

void Targetable::OnDestroy() { GameEvents::Gameplay::playerTargetChanged.Remove(*this, &Targetable::ActivateTarget); }

void Targetable::ActivateTarget(engine::Ref<engine::Transform> target) {
  // An empty target matches no transform, so it ends the highlight too.
  if (target.get() != &transform()) {
    DeactiveTarget();
    return;
  }
  isActiveTarget_ = true;
  // Stopping the earlier routine keeps two from writing the same colour; the new one starts again
  // from time 0.
  StopRoutine(highlight_);
  if (sceneObject().activeInHierarchy()) highlight_ = StartRoutine(ProcessVisuals());
}

// Ending the highlight lets the colour fade back rather than freeze where it was.
engine::Routine Targetable::ProcessVisuals() {
  float time = 0.0f;
  while (isActiveTarget_) {
    SetEmission(time);
    // At speed 2 and 0.02 second frames, time grows by 0.04 and reaches 1 after about 25 frames.
    time = std::clamp(time + engine::Time::deltaTime() * activeFlashSpeed, 0.0f, 1.0f);
    co_await engine::NextFrame();
  }
  while (time > 0.0f) {
    SetEmission(time);
    time -= engine::Time::deltaTime() * activeFlashSpeed;
    co_await engine::NextFrame();
  }
  // The loop leaves without writing its last, zero or negative time, so the gradient's start is
  // set here.
  SetEmission(0.0f);
}

void Targetable::SetEmission(float time) const {
  if (material_) material_->SetColor(kEmissionColor, activeGradient.Evaluate(time));
}
