/*
 * Stores placement relative to the parent and derives world values on demand by walking up the
 * parent chain, so nothing cached has to be refreshed when an ancestor moves. World setters
 * convert into the parent's space and then write the local fields. Changes to position, rotation
 * or parent raise a shared counter. Parent and sibling order are changed through the World's
 * Reparent, and the upward walks rely on the chain having no cycle.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"

namespace engine {

Matrix4x4 Transform::localToWorldMatrix() const {
  // Applied right to left: scale, rotation, then translation. With scale 2, no rotation and
  // position (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
  Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4x4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Needs an invertible matrix, so no scale component may be 0 here or in an ancestor.
Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& position) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
  ++placementChanges_;
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& rotation) {
  // Solves parent * local = world for the local rotation. SetLocalRotation normalizes and counts
  // the change, so it is not counted here.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  // Keeps rounding errors from piling up over repeated turns, since each result feeds the next
  // product.
  localRotation_ = glm::normalize(rotation);
  ++placementChanges_;
}

Vector3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }
Vector3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }

// Multiplies component by component and ignores rotations, so under a rotated parent with uneven
// scale it is an approximation.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  // Looking at its own position leaves the rotation as it is.
  const Vector3 direction = worldPosition - position();
  // The squared length is compared, so this means a distance below about 0.000001; such a short
  // direction gives no usable heading.
  if (glm::dot(direction, direction) < 1e-12f) return;
  SetRotation(LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion turn = FromEuler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left.
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = AngleAxis(degrees, axis);
  // Turns the offset from the point, then adds the point back: half a turn about y around (1, 0,
  // 0) takes (3, 0, 0) to (-1, 0, 0).
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return glm::inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
  // The 0 in w drops the translation but keeps scale, unlike TransformDirection, which applies
  // rotation alone.
  return Vector3(localToWorldMatrix() * Vector4(vector, 0.0f));
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return Vector3(worldToLocalMatrix() * Vector4(vector, 0.0f));
}

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
  Transform* newParent = parent.get();
  if (newParent == parent_) return;
  if (sceneObject().destroyRequested_) {
    Log::Error("{} is being destroyed and cannot change its parent", sceneObject());
    return;
  }
  // A cycle would keep the walks up the parents, such as root() and position(), from ending.
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
    Log::Error("{} cannot become a child of its own descendant {}", sceneObject(), newParent->sceneObject());
    return;
  }
  // The world values must be read while the old parent still applies, because they are derived
  // through it.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  detail::CurrentWorld().Reparent(*this, newParent, -1);
  // Counted here because no setter runs when the local values are kept.
  ++placementChanges_;
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // A world scale of 6 under a parent scale of 2 becomes a local 3, which lossyScale multiplies
    // back to 6.
    localScale_ = newParent ? worldScale / newParent->lossyScale() : worldScale;
  }
}

Transform& Transform::root() {
  Transform* top = this;
  while (top->parent_) top = top->parent_;
  return *top;
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range(fmt::format("Transform child {} out of bounds ({} children)", index, childCount()));
  }
  return *children_[static_cast<std::size_t>(index)];
}

// Takes one name per step: "a/b" finds child a, then b below it. The first sibling with a matching
// name is followed without trying later namesakes, so the search can fail although another branch
// has the rest. An empty path gives an absent result.
Ref<Transform> Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    auto child = std::find_if(at->children_.begin(), at->children_.end(),
                              [&](const Transform* candidate) { return candidate->name() == step; });
    if (child == at->children_.end()) return {};
    at = *child;
  }
  return at == this ? Ref<Transform>() : Ref<Transform>(const_cast<Transform*>(at));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

// A root takes its index from the scene's root list, and a root without a scene answers 0.
int Transform::GetSiblingIndex() const {
  if (!parent_) {
    const auto* scene = sceneObject().scene_;
    if (!scene) return 0;
    return static_cast<int>(scene->roots.IndexOf(sceneObject()));
  }
  return static_cast<int>(std::find(parent_->children_.begin(), parent_->children_.end(), this) -
                          parent_->children_.begin());
}

// Passing the current parent changes just the order, and the placement counter is not raised here.
void Transform::SetSiblingIndex(int index) { detail::CurrentWorld().Reparent(*this, parent_, index); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(-1); }

void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr);
}

}  // namespace engine
