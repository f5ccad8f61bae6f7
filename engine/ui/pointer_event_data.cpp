/*
 * Tells a UI hit by its object's components, not by whether graphic is set.
 */
#include "engine/ui/pointer_event_data.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RaycastResult::isUIElement() const {
  const SceneObject* object = gameObject.get();
  return object && object->GetComponent<RectTransform>();
}

}  // namespace engine
