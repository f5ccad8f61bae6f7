#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/physics/physics.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_module.h"

namespace engine {

class Camera;

// Put on a camera's object, it lets the event system's pointer reach colliders: each ray cast of
// the event system also casts this camera's ray through the pointer into the physics scene, and
// the nearest collider hit joins the UI hits, behind every UI element. Pointer events then reach
// the hit collider's object and its parents as they reach UI elements.
class PhysicsRaycaster : public Behaviour {
  ENGINE_COMPONENT(PhysicsRaycaster)

 public:
  // The layers it sees, of those the camera draws.
  std::int32_t eventMask = Physics::kDefaultMask;

  // The camera on its object, or none.
  Ref<Camera> eventCamera() const;
  // The nearest collider under the screen point, or none without a camera or a hit.
  std::optional<RaycastResult> Raycast(Vector2 screenPoint) const;

 private:
  detail::UiModuleLink uiModule_;
};

}  // namespace engine
