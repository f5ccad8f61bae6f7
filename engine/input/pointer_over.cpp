/*
 * Tells scene objects when the pointer enters, leaves, stays over or presses them. Each pass looks
 * up the object under the pointer, compares it with the one kept from the last pass, and sends
 * exit, enter, over, down and up in that order. It reads the one-frame button flags, so it belongs
 * after the input snapshot.
 */
#include "engine/input/pointer_over.h"

#include "engine/core/call_on_components.h"
#include "engine/core/runtime.h"
#include "engine/fx/camera.h"
#include "engine/fx/fx_module.h"
#include "engine/input/input_state.h"
#include "engine/input/screen_ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"

namespace engine {
namespace {

SceneObject* ObjectUnderPointer(Vector2 screenPoint) {
  // Without these modules there is neither a camera nor a collider, and asking would make them.
  const Runtime& runtime = Runtime::Current();
  if (!runtime.FindModule<FxModule>() || !runtime.FindModule<PhysicsModule>()) return nullptr;
  const Ref<Camera> camera = Camera::main();
  PhysicsHit hit;
  if (!camera || !RaycastThroughScreenPoint(*camera, screenPoint, Physics::kDefaultMask, hit)) return nullptr;
  return &hit.collider->sceneObject();
}

template <class Hook>
void Tell(const Ref<SceneObject>& object, std::string_view what, Hook hook) {
  // Without an object this does nothing, which Pass relies on when the pointer is over none.
  if (SceneObject* target = object.get()) CallOnComponents(*target, what, hook);
}

}  // namespace

void PointerOver::Pass(const InputState& input) {
  const Ref<SceneObject> now(ObjectUnderPointer(input.pointerPosition()));
  if (now != over_) {
    Tell(over_, "OnMouseExit", [](Component& component) { component.OnMouseExit(); });
    // Stored between the two calls, so over() gives the old object inside OnMouseExit and the new
    // one inside OnMouseEnter.
    over_ = now;
    Tell(now, "OnMouseEnter", [](Component& component) { component.OnMouseEnter(); });
  }
  Tell(now, "OnMouseOver", [](Component& component) { component.OnMouseOver(); });
  if (input.GetMouseButtonDown(0)) Tell(now, "OnMouseDown", [](Component& component) { component.OnMouseDown(); });
  if (input.GetMouseButtonUp(0)) Tell(now, "OnMouseUp", [](Component& component) { component.OnMouseUp(); });
}

}  // namespace engine
