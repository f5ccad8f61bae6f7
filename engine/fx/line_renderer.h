#pragma once

#include <span>
#include <vector>

#include "engine/fx/renderer.h"
#include "engine/math/color.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };
enum class LineAlignment { View, TransformZ };

// A polyline through stored points, its width and colour running from start to end.
class LineRenderer final : public Renderer {
  ENGINE_COMPONENT(LineRenderer)

 public:
  LineRenderer() = default;

  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;
  bool loop = false;
  int numCapVertices = 0;
  int numCornerVertices = 0;
  LineTextureMode textureMode = LineTextureMode::Stretch;
  LineAlignment alignment = LineAlignment::View;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void SetPositionCount(int count);
  // An index outside 0..positionCount()-1 is an error logged and ignored (the origin is read).
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  // Replaces all points (and so the count).
  void SetPositions(std::span<const Vector3> positions);
  std::span<const Vector3> positions() const { return positions_; }

  // Around the points (in the world, or in the object's space without useWorldSpace).
  Bounds bounds() const override;

 private:
  bool InRange(int index, std::string_view operation) const;

  std::vector<Vector3> positions_;
};

}  // namespace engine
