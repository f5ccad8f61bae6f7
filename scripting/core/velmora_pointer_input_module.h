#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/event_system.h"

namespace Velmora::Core {

// The framework's pointer input: the engine's event system (which is also its pointer input
// module, for the mouse and each finger) with the look-up of what a pointer points at.
class VelmoraPointerInputModule final : public engine::EventSystem {
  ENGINE_COMPONENT(VelmoraPointerInputModule)

 public:
  static constexpr int kMousePointerId = -1;

  // The object that pointer's last event points at; none when that pointer has had no event.
  engine::Ref<engine::SceneObject> GameObjectUnderPointer(int pointerId = kMousePointerId) const {
    const engine::PointerEventData* data = GetLastPointerEventData(pointerId);
    return data ? data->pointerCurrentRaycast.gameObject : engine::Ref<engine::SceneObject>();
  }
};

}  // namespace Velmora::Core
