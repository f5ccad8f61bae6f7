#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {

class InputState;

// The pointer over colliders, apart from the event system. After each input snapshot the main
// camera's ray through the pointer picks the first collider (on the layers the camera draws but
// "Ignore Raycast"; triggers as the global query setting says), and the components of its object,
// disabled ones included, hear: OnMouseEnter when the pointer comes onto it, OnMouseOver in every
// frame it is over it (the entering one too), OnMouseExit when it leaves (also when the object
// became inactive meanwhile; a destroyed object hears nothing), and OnMouseDown and OnMouseUp when
// the primary button goes down or up while over it. Without a main camera or colliders the pointer
// is over nothing.
class PointerOver {
 public:
  void Pass(const InputState& input);
  // The object the pointer was over at the last pass, or none.
  Ref<SceneObject> over() const { return over_; }

 private:
  Ref<SceneObject> over_;
};

}  // namespace engine
