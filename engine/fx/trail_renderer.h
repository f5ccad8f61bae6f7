#pragma once

#include "engine/fx/renderer.h"
#include "engine/fx/trail_path.h"
#include "engine/math/color.h"

namespace engine {

// A ribbon behind its moving object (see TrailPath), recorded at each render point on game
// time. With `autodestruct` its object is destroyed once the trail has faded after the object
// stopped moving.
class TrailRenderer final : public Renderer {
  ENGINE_COMPONENT(TrailRenderer)

 public:
  TrailRenderer() = default;

  float time() const { return path_.time; }
  void SetTime(float seconds) { path_.time = seconds; }
  float minVertexDistance() const { return path_.minVertexDistance; }
  void SetMinVertexDistance(float distance) { path_.minVertexDistance = distance; }
  bool emitting() const { return path_.emitting; }
  void SetEmitting(bool emitting) { path_.emitting = emitting; }

  float startWidth = 1.0f;
  float endWidth = 0.0f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
  bool autodestruct = false;

  void Clear() { path_.Clear(); }
  // Lets the trail's box start over from the object's current place.
  void ResetBounds() { boundsReset_ = true; }
  int positionCount() const { return path_.positionCount(); }
  Vector3 GetPosition(int index) const { return path_.GetPosition(index); }

  Bounds bounds() const override;

  // The render point's step: `now` is the frame's game time.
  void Record(float now);

  void OnEnable() override;
  void OnDisable() override;

 private:
  TrailPath path_;
  bool boundsReset_ = false;
  bool hadPoints_ = false;
};

}  // namespace engine
