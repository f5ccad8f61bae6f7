#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

enum class Space { World, Self };

// Placement in the hierarchy: parent, children in sibling order, local and world position,
// rotation and scale. Every scene object has exactly one, created with it; it cannot be destroyed
// on its own. Euler angles are degrees, applied z, then x, then y, and read back in 0..360.
class Transform final : public Component {
  ENGINE_COMPONENT(Transform)

 public:
  Vector3 position() const;
  void SetPosition(const Vector3& position);
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    ++placementChanges_;
  }
  Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    ++placementChanges_;
  }
  // The world scale, ignoring any skew a rotated parent with uneven scale would cause.
  Vector3 lossyScale() const;

  Vector3 right() const;
  Vector3 up() const;
  Vector3 forward() const;
  // Turns so that forward points at the target; looking at the own position keeps the rotation.
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0));

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  // Turns the object by `degrees` about the world axis through the world point: its position
  // swings round the point and its rotation turns with it. A zero axis leaves it as it is.
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  Ref<Transform> parent() const { return Ref<Transform>(parent_); }
  // Keeps the world placement unless asked to keep the local one. A parent in another scene moves
  // the object into that scene; an absent parent makes it a root of its scene. Activation follows
  // the new parent at once. Making an object its own descendant, or moving one whose destroy is
  // under way, is refused with an error; an object moved under one being destroyed goes with it.
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws std::out_of_range for an index outside 0..childCount()-1.
  Transform& GetChild(int index) const;
  // A descendant by name or "a/b/c" path, inactive ones included; absent when none.
  Ref<Transform> Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  void DetachChildren();

  // Counts the changes of every transform's placement and parent, so a reader of world poses
  // (the physics queries) can tell with one comparison whether anything may have moved since it
  // last looked. It only grows, so it needs no reset between runtimes.
  static std::uint64_t placementChanges() { return placementChanges_; }

 private:
  friend class detail::World;
  friend class SceneObject;
  Transform() = default;

  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  static inline std::uint64_t placementChanges_ = 0;
};

}  // namespace engine
