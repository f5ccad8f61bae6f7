/*
 * Picks the virtual camera that outranks the other candidates and copies its placement and lens
 * onto this object. UpdateRig does this afresh on each call, with no blending between shots, and
 * leaves its choice in live_ for IsLive.
 */
#include "engine/fx/camera_brain.h"

#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/fx/fx_module.h"
#include "engine/fx/impulse_source.h"
#include "engine/fx/virtual_camera.h"

namespace engine {
namespace {

// Higher priority wins; on a tie the larger activation order does, so priority 10 with order 5
// beats priority 10 with order 3.
bool Outranks(const VirtualCamera& candidate, const VirtualCamera& best) {
  if (candidate.priority != best.priority) return candidate.priority > best.priority;
  return candidate.activationOrder() > best.activationOrder();
}

}  // namespace

bool CameraBrain::IsLive(const VirtualCamera& camera) const { return live_.get() == &camera; }

void CameraBrain::UpdateRig(std::span<VirtualCamera* const> candidates, float now) {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* candidate : candidates) {
    if (!best || Outranks(*candidate, *best)) best = candidate;
  }
  // Set before the early return, so having no candidates clears the live camera while the object
  // keeps its last placement.
  live_ = Ref<VirtualCamera>(best);
  if (!best) return;

  Transform& shot = best->transform();
  // The noise offset is turned into the shot's own axes; the listener's signal is added without
  // that rotation.
  Vector3 shake = shot.rotation() * best->noise.Offset(now);
  if (Ref<ImpulseListener> listener = best->GetComponent<ImpulseListener>()) shake += listener->Signal(now);
  transform().SetPosition(shot.position() + shake);
  transform().SetRotation(shot.rotation());
  if (Ref<Camera> camera = GetComponent<Camera>()) camera->lens = best->lens;
}

void CameraBrain::OnEnable() { FxModule::Current().brains.Add(*this); }

void CameraBrain::OnDisable() { FxModule::Current().brains.Remove(*this); }

}  // namespace engine
