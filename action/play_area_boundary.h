#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

// The edge of the play area: an object whose collider leaves its trigger volume, and every child
// of that object, hears "WarningBoundaryBreached"; one that enters hears
// "WarningBoundaryMaintained" (no receiver needed). A boundary with neither flag set disables
// itself when enabled and tells nothing.
class PlayAreaBoundary : public engine::Behaviour {
  ENGINE_COMPONENT(PlayAreaBoundary)

 public:
  bool warningBoundary = true;
  bool deathBoundary = false;

  engine::Ref<engine::Collider> boundryCollider() const { return boundryCollider_; }

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool tellsCrossings() const { return warningBoundary || deathBoundary; }

  engine::Ref<engine::Collider> boundryCollider_;
};
