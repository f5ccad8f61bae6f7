/*
 * Registers enabled cameras with the current FxModule and numbers each enable from one shared
 * counter; liveness is not stored but asked of the brains.
 */
#include "engine/fx/virtual_camera.h"

#include "engine/core/static_reset.h"
#include "engine/fx/camera_brain.h"
#include "engine/fx/fx_module.h"

namespace engine {
namespace {

Resettable<long long> enables{0};

}  // namespace

bool VirtualCamera::isLive() const {
  for (const CameraBrain* brain : FxModule::Current().brains.entries()) {
    if (brain->IsLive(*this)) return true;
  }
  return false;
}

void VirtualCamera::OnEnable() {
  // Incremented before it is stored, so the first enable gets 1.
  enables = enables + 1;
  activationOrder_ = enables;
  FxModule::Current().virtualCameras.Add(*this);
}

void VirtualCamera::OnDisable() { FxModule::Current().virtualCameras.Remove(*this); }

}  // namespace engine
