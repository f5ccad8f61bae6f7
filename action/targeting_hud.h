#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/fx/camera.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "foundation/ui/canvas_group_transition.h"

class Player;
class TargetingHUDReticle;

// What the HUD's target trackers share: the reticle they copy, the line-of-sight settings and the
// player's transform (of the scene's Player, found each time the HUD is enabled).
class TargetingHUD : public engine::Behaviour {
  ENGINE_COMPONENT(TargetingHUD)

 public:
  // A reticle object of the HUD, copied under its own parent.
  engine::Ref<engine::SceneObject> targetReticlePrefab;
  std::int32_t layerMask = 0;
  float fireDistance = 200.0f;
  engine::Ref<engine::Transform> player;

  void OnEnable() override;
};

// Gives its object a copy of the HUD's reticle the first time it is enabled in a scene with a HUD,
// keeps it on the object's screen point after every frame's updates, and lights it while the
// object has a clear line to the player within the HUD's fire distance: the transition runs, the
// colour turns hot and the first outline gives way to the others. Losing the line stops the
// transition only. The reticle goes with the tracker.
class TargetingHUDTracker : public engine::Behaviour {
  ENGINE_COMPONENT(TargetingHUDTracker)

 public:
  engine::Color coldColor{1.0f, 1.0f, 1.0f, 0.25f};
  engine::Color hotColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Ref<engine::SceneObject> reticleInstance;

  engine::Ref<TargetingHUDReticle> reticle() const { return reticle_; }

  void Awake() override { camera_ = engine::Camera::main(); }
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void CreateReticle();
  void TurnHot();

  engine::Ref<TargetingHUD> hud_;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<TargetingHUDReticle> reticle_;
  engine::Ref<engine::Image> image_;
  std::vector<engine::Ref<engine::Outline>> outlines_;
};

// A tracker's reticle on the HUD: a press of the player's fire input with the pointer inside it
// asks the player's object and its descendants, by "RequestFire" with the tracked transform, to
// fire at the tracked object (a receiver is required). Touches act as the pointer.
class TargetingHUDReticle : public engine::Behaviour {
  ENGINE_COMPONENT(TargetingHUDReticle)

 public:
  engine::Ref<TargetingHUDTracker> tracker;
  engine::Ref<CanvasGroupTransition> reticleTransition;
  engine::Ref<engine::RectTransform> rectTransform;

  void SetTargetTracker(const engine::Ref<TargetingHUDTracker>& target) { tracker = target; }
  // Remembers the pointer in the rectangle's own space and answers whether it lies inside.
  bool IsMouseInsideRect();
  std::optional<engine::Vector2> localMousePosition() const { return localMousePosition_; }

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<Player> player_;
  std::optional<engine::Vector2> localMousePosition_;
};
