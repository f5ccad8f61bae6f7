/*
 * Stores the points of a line behind index checks and derives the box that the visibility test
 * uses. Single reads and writes go through InRange, while whole-array calls set the count
 * themselves.
 */
#include "engine/fx/line_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

bool LineRenderer::InRange(int index, std::string_view operation) const {
  if (index >= 0 && index < positionCount()) return true;
  Log::Error("{}: {} of point {} of {}", *this, operation, index, positionCount());
  return false;
}

void LineRenderer::SetPositionCount(int count) {
  // A negative count empties the line, as 0 does.
  positions_.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3{0.0f});
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (InRange(index, "SetPosition")) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return InRange(index, "GetPosition") ? positions_[static_cast<std::size_t>(index)] : Vector3{0.0f};
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Bounds(transform().position(), Vector3{0.0f});
  auto toWorld = [this](const Vector3& point) { return useWorldSpace ? point : transform().TransformPoint(point); };
  // Starting from the first point keeps the world origin out of the box when the line is far from
  // it.
  Bounds around(toWorld(positions_.front()), Vector3{0.0f});
  for (const Vector3& point : positions_) around.Encapsulate(toWorld(point));
  // The wider end sets the margin for the whole line: widths 1 and 3 with multiplier 0.5 give 1.5.
  around.Expand(std::max(startWidth, endWidth) * widthMultiplier);
  return around;
}

}  // namespace engine
