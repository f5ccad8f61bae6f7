/*
 * Looks up both sprite renderers once at creation; locking then swaps the inner marker for the
 * outer.
 */
#include "foundation/timers/target_marker.h"

#include "engine/anim/animator.h"
#include "engine/core/component_of.h"
#include "engine/fx/sprite_renderer.h"

void TargetMarker::Awake() {
  innerRenderer = engine::ComponentOf<engine::SpriteRenderer>(innerMarker);
  outerRenderer = engine::ComponentOf<engine::SpriteRenderer>(outerMarker);
}

void TargetMarker::TargetLock() {
  // Copied at the moment of locking, so later colour changes on the inner marker do not carry
  // over.
  outerRenderer->color = innerRenderer->color;
  outerMarker->SetActive(true);
  innerMarker->SetActive(false);
  outerMarker->GetComponent<engine::Animator>()->SetEnabled(true);
}

void TargetMarker::HideMarkers() { sceneObject().SetActive(false); }
