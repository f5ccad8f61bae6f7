/*
 * Finds the main camera once at creation, then on each physics step turns a screen point into a
 * ray and compares the tag of what it hits. An event is raised on every step with a hit, not just
 * when the result changes, so listeners must cope with repeated calls.
 */
#include "foundation/timers/tag_in_line_of_sight.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/vector_format.h"
#include "engine/fx/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace KORVEX {

void TagInLineOfSight::Awake() { mainCamera = engine::Camera::main(); }

void TagInLineOfSight::FixedUpdate() {
  if (!mainCamera) return;
  if (source) {
    screenVector = source->position();
  } else {
    screenVector.x = static_cast<float>(engine::Screen::width()) * 0.5f;
    screenVector.y = static_cast<float>(engine::Screen::height()) * 0.5f;
  }
  engine::PhysicsHit hit;
  if (!engine::Physics::Raycast(mainCamera->ScreenPointToRay(screenVector), hit, engine::Physics::kInfinity,
                                layerMask)) {
    return;
  }
  engine::Log::Info("hit {}", engine::ToString(hit.point));
  if (hit.collider->sceneObject().tag() == tag) {
    onSuccess.Invoke();
  } else {
    onFail.Invoke();
  }
}

}  // namespace KORVEX
