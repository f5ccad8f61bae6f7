/*
 * Sets up the slot camera's background and render target on waking, then closes a small remaining
 * gap to the target position each frame.
 */
#include "casino/slots/slots_camera.h"

#include "casino/slots/spindrel_wrapper.h"
#include "game/ui_helpers.h"

namespace {

constexpr float kSnapDistance = 0.1f;
// Closer than this the camera already is on its target.
constexpr float kSameSquaredDistance = 1e-10f;

}  // namespace

void SlotsCamera::Awake() {
  slotsCamera = GetComponent<engine::Camera>();
  const engine::Ref<_SpindrelWrapper>& wrapper = _SpindrelWrapper::instance.get();
  SetShown(slotsBackground, wrapper && wrapper->useMultiDisplay);
  if (renderTexture && slotsCamera) slotsCamera->targetTexture = renderTexture;
}

void SlotsCamera::Update() {
  if (!autoMoveCamera) return;
  engine::Transform& placement = transform();
  const engine::Vector3 offset = targetPosition - placement.localPosition();
  // An offset of 0.05 snaps and one of 0.5 is left alone; below about 0.00001 the position is not
  // written again.
  if (glm::dot(offset, offset) >= kSameSquaredDistance && glm::length(offset) < kSnapDistance) {
    placement.SetLocalPosition(targetPosition);
  }
}
