#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/fx/material.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/math/gradient.h"

// What can be marked as the player's target.
class ITargetable {
 public:
  virtual bool isActiveTarget() const = 0;
  virtual engine::MaterialPtr material() const = 0;
  // Highlights it when `target` is its own transform, and ends the highlight otherwise.
  virtual void ActivateTarget(engine::Ref<engine::Transform> target) = 0;
  virtual void DeactiveTarget() = 0;
  virtual engine::Routine ProcessVisuals() = 0;

 protected:
  ~ITargetable() = default;
};

// Marks an actor as a candidate of the auto-targeting, and flashes the shared material of the
// first skinned mesh in its children while it is the target named on the game's target channel,
// heard from creation until it is destroyed: the emissive colour follows `activeGradient`, whose
// time climbs by frame time x `activeFlashSpeed` up to 1 while active and falls back to 0 after.
class Targetable : public engine::Behaviour, public ITargetable {
  ENGINE_COMPONENT(Targetable)

 public:
  engine::Gradient activeGradient;
  float activeFlashSpeed = 1.0f;
  engine::Ref<engine::SkinnedMeshRenderer> renderer;

  bool isActiveTarget() const override { return isActiveTarget_; }
  engine::MaterialPtr material() const override { return material_; }
  void ActivateTarget(engine::Ref<engine::Transform> target) override;
  void DeactiveTarget() override { isActiveTarget_ = false; }
  engine::Routine ProcessVisuals() override;

  void Awake() override;
  void OnDestroy() override;

 private:
  void SetEmission(float time) const;

  bool isActiveTarget_ = false;
  engine::MaterialPtr material_;
  engine::RoutineHandle highlight_;
};
