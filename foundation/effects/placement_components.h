#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/fx/camera.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"

namespace KORVEX {

// Holds its object at a position, every frame.
class LockPosition : public engine::Behaviour {
  ENGINE_COMPONENT(LockPosition)

 public:
  engine::Space space = engine::Space::Self;
  engine::Vector3 value{0.0f, 0.0f, 0.0f};

  void Update() override;
};

// Keeps a UI element on the main camera's screen point (pixels, with depth) of a world target
// plus an offset, late in every frame while the target lives. The camera is the main one when
// the component is created.
class UITrackWorldTransform : public engine::Behaviour {
  ENGINE_COMPONENT(UITrackWorldTransform)

 public:
  engine::Ref<engine::Transform> _targetTransform;
  engine::Vector3 _offset{0.0f, 0.0f, 0.0f};

  void SetTransform(const engine::Ref<engine::Transform>& target) { _targetTransform = target; }
  void SetOffset(engine::Vector3 offset) { _offset = offset; }

  void Awake() override { camera_ = engine::Camera::main(); }
  void LateUpdate() override;

 private:
  engine::Ref<engine::Camera> camera_;
};

// Grows its rectangle to reach below another one: its height becomes |that one's anchored y| +
// its height + `additionalSize`, every frame while that one lives.
class VerticalContentFitter : public engine::Behaviour {
  ENGINE_COMPONENT(VerticalContentFitter)

 public:
  engine::Ref<engine::RectTransform> bottomRect;
  float additionalSize = 0.0f;

  engine::Ref<engine::RectTransform> rectTransform() const { return rect_; }

  void Awake() override { rect_ = GetComponent<engine::RectTransform>(); }
  void Update() override;

 private:
  engine::Ref<engine::RectTransform> rect_;
};

}  // namespace KORVEX
