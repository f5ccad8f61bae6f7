#include "foundation/timers/target_marker.h"

#include "engine/anim/animator.h"
#include "engine/fx/sprite_renderer.h"

void TargetMarker::Awake() {
  innerRenderer =
      innerMarker ? innerMarker->GetComponent<engine::SpriteRenderer>() : engine::Ref<engine::SpriteRenderer>();
  outerRenderer =
      outerMarker ? outerMarker->GetComponent<engine::SpriteRenderer>() : engine::Ref<engine::SpriteRenderer>();
}

void TargetMarker::TargetLock() {
  outerRenderer->color = innerRenderer->color;
  outerMarker->SetActive(true);
  innerMarker->SetActive(false);
  outerMarker->GetComponent<engine::Animator>()->SetEnabled(true);
}

void TargetMarker::HideMarkers() { sceneObject().SetActive(false); }
