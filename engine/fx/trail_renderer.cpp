/*
 * Feeds a TrailPath from the object's position and derives the trail's box from its points. The
 * box already lies in world space, so bounds() does not use ToWorld.
 */
#include "engine/fx/trail_renderer.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/fx/fx_module.h"

namespace engine {

Bounds TrailRenderer::bounds() const {
  Bounds around(transform().position(), Vector3{0.0f});
  // After a reset the box is a single point until the next Record clears the flag.
  if (boundsReset_) return around;
  for (int i = 0; i < path_.positionCount(); ++i) around.Encapsulate(path_.GetPosition(i));
  around.Expand(std::max(startWidth, endWidth) * widthMultiplier);
  return around;
}

void TrailRenderer::Record(float now) {
  path_.Advance(now, transform().position());
  boundsReset_ = false;
  if (path_.positionCount() > 1) hadPoints_ = true;
  // A still, emitting object keeps one point, so the trail counts as faded at one, not zero;
  // hadPoints_ stops a trail that has not yet grown from destroying its object.
  if (autodestruct && hadPoints_ && path_.positionCount() <= 1) Destroy(Ref<Object>(sceneObject()));
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  FxModule::Current().trails.Add(*this);
}

void TrailRenderer::OnDisable() {
  FxModule::Current().trails.Remove(*this);
  Renderer::OnDisable();
}

}  // namespace engine
