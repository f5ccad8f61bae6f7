#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/nav/nav_crowd_member.h"

namespace engine {

// An upright cylinder at its object's position that agents steer around while it is enabled on
// an active object. It does not cut the mesh: paths still lead through it, and the agents' local
// avoidance keeps them out.
class NavMeshObstacle final : public Behaviour, private NavCrowdMember {
  ENGINE_COMPONENT(NavMeshObstacle)

 public:
  NavMeshObstacle() = default;
  NavMeshObstacle(const NavMeshObstacle& other);
  ~NavMeshObstacle() override;

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void JoinCrowd() override;
  void BeforeCrowdStep() override;
  void AfterCrowdStep(float /*seconds*/) override {}
  void Rejoin();

  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace engine
