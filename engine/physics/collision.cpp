/*
 * Resolves the other side's scene object through its collider, and its transform through the rigid
 * body when there is one.
 */
#include "engine/physics/collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

SceneObject& Collision::sceneObject() const { return collider_->sceneObject(); }

Transform& Collision::transform() const {
  return rigidbody_ != nullptr ? rigidbody_->transform() : collider_->transform();
}

}  // namespace engine
