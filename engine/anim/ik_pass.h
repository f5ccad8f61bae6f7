#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/anim/look_at.h"
#include "engine/math/vector.h"

namespace engine {

class Component;

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
inline constexpr std::size_t kLimbGoalCount = 4;

// Where a pass asks a hand or foot to be, and how much of the way (0..1).
struct LimbGoal {
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float positionWeight = 0.0f;
  float rotationWeight = 0.0f;
};

// What one inverse-kinematics pass asked for.
struct IkPassRecord {
  int layer = 0;
  LookAtGoal lookAt;
  bool lookAtPositionSet = false;
  std::array<LimbGoal, kLimbGoalCount> limbs;
};

// The goals an animator's inverse-kinematics passes are given: heard only while a pass runs
// (elsewhere a warning naming the call, and nothing changes), and kept, one record per pass, until
// the animator's next step. Each pass starts with no look-at point and every limb goal at its
// animated placement with weights 0. Limb weights are clamped to 0..1; a weight, point or
// rotation that is not finite, or a rotation of no length, is warned about and ignored. No solver
// moves the limbs yet: the goals are what game code observes.
class IkPass {
 public:
  void ClearRecords() { records_.clear(); }
  void Begin(int layer, const std::array<LimbGoal, kLimbGoalCount>& animated);
  void End();
  bool running() const { return running_; }
  const IkPassRecord& current() const { return current_; }
  std::span<const IkPassRecord> records() const { return records_; }

  // `animator` names the caller in warnings.
  void SetLookAtWeight(const Component& animator, float weight, float bodyWeight, float headWeight, float eyesWeight,
                       float clampWeight);
  void SetLookAtPosition(const Component& animator, const Vector3& position);
  void SetPosition(const Component& animator, AvatarIKGoal goal, const Vector3& position);
  void SetRotation(const Component& animator, AvatarIKGoal goal, const Quaternion& rotation);
  void SetPositionWeight(const Component& animator, AvatarIKGoal goal, float weight);
  void SetRotationWeight(const Component& animator, AvatarIKGoal goal, float weight);
  // The goal as set in this pass, else as animated; a default goal outside a pass.
  LimbGoal Goal(const Component& animator, AvatarIKGoal goal, std::string_view operation) const;

 private:
  bool Heard(const Component& animator, std::string_view operation) const;
  LimbGoal* Limb(const Component& animator, AvatarIKGoal goal, std::string_view operation);
  bool Weight(const Component& animator, std::string_view operation, float weight) const;

  bool running_ = false;
  IkPassRecord current_;
  std::vector<IkPassRecord> records_;
};

}  // namespace engine
