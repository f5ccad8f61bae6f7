#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/nav/nav_crowd_member.h"
#include "engine/nav/nav_mesh_path.h"

struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace engine {

// An agent that walks its object over the navigation mesh. While enabled on an active object it
// is a member of Detour's crowd, placed on the mesh nearest to its object (a warning is logged
// when there is no mesh close by), and stepped once a frame on game time after the routines. Its
// radius and height, which the crowd keeps it and others apart by, are its own when set, else
// those the mesh was baked for.
//
// With `updatePosition` on, its object's position follows the agent, and with `updateRotation`
// on too it turns toward where it walks at `angularSpeed`; moving the object moves the agent along
// the mesh. With `updatePosition` off, the agent steers a position of its own, `nextPosition`,
// and leaves the transform alone, its rotation included (root motion moves the body). A disabled
// agent, or one off the mesh, does not move and reports no path. The engine bakes no off-mesh
// links, so an agent is never on one.
class NavMeshAgent final : public Behaviour, private NavCrowdMember {
  ENGINE_COMPONENT(NavMeshAgent)

 public:
  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent& other);

  // Asks for a path to the mesh point nearest the target; it is planned during the next
  // navigation steps (`pathPending` until then). False, with a warning, when the agent is not
  // on the mesh; false when the target is not near it.
  bool SetDestination(Vector3 target);
  // The mesh point it walks to; its own position without a path; infinite when off the mesh.
  Vector3 destination() const;
  // Takes a path that NavMesh::CalculatePath answered in place of planning one, and walks through
  // its corners in turn. False, with the agent's path unchanged, for a path without corners or
  // with an invalid status, when the agent is not on the mesh, or when a corner is off it.
  bool SetPath(const NavMeshPath& path);
  // Drops the path; the agent brakes to a stop.
  void ResetPath();
  // On: the agent brakes to a halt at its acceleration and keeps its path; off again, it walks on.
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped);
  // Places the agent, and its object, at the mesh point nearest to `position` without a path.
  // False, and nothing moved, when disabled or when no mesh is near the point.
  bool Warp(Vector3 position);

  float speed() const { return speed_; }
  void SetSpeed(float speed);
  // Degrees per second.
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration);
  // It stops (braking at its acceleration) once the rest of its path is this short.
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }

  // Its own when set, else the mesh's agent radius and height (the defaults without a mesh).
  float radius() const;
  void SetRadius(float radius);
  float height() const;
  void SetHeight(float height);

  bool isOnNavMesh() const { return crowdSlot >= 0; }
  bool pathPending() const;
  bool hasPath() const;
  // Along the path to its end: infinite while a path is pending, 0 without one.
  float remainingDistance() const;
  // The current path, starting at the agent's position; empty (and invalid) without one.
  NavMeshPath path() const;
  Vector3 velocity() const;
  // Where steering, avoidance included, wants to go.
  Vector3 desiredVelocity() const;

  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }
  // Kept for game code: the mesh is walked upright, so the object's up axis is never turned.
  bool updateUpAxis() const { return updateUpAxis_; }
  void SetUpdateUpAxis(bool update) { updateUpAxis_ = update; }
  bool updatePosition() const { return updatePosition_; }
  // Turning it on moves the object to the agent's position.
  void SetUpdatePosition(bool update);
  // The position the agent steers; the object's position while it is off the mesh.
  Vector3 nextPosition() const;
  // Moves the agent there along the mesh (walls stop it); its object too with updatePosition on.
  void SetNextPosition(Vector3 position);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void JoinCrowd() override;
  void BeforeCrowdStep() override;
  void AfterCrowdStep(float seconds) override;

  dtCrowdAgent* crowdAgent() const;
  dtCrowdAgentParams CrowdParams() const;
  void UpdateCrowdParams();
  // Corners of the rest of the path, as Detour's corridor finds them (up to `max`).
  int Corners(float* points, unsigned char* flags, int max) const;
  // Hands the crowd a move to the mesh point nearest the target.
  bool RequestMove(Vector3 target);
  void MoveAlongMesh(Vector3 position);
  void PlaceObject();

  float speed_ = 3.5f;
  float angularSpeed_ = 120.0f;
  float acceleration_ = 8.0f;
  float stoppingDistance_ = 0.0f;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  bool updateUpAxis_ = true;
  std::optional<float> radius_;
  std::optional<float> height_;
  bool isStopped_ = false;
  bool braking_ = false;  // within the stopping distance of its path's end
  // The status of the path that SetPath gave it, while it walks that one.
  std::optional<NavMeshPathStatus> givenPath_;
  std::optional<Vector3> target_;  // asked for; planned again when the crowd is made afresh
  Vector3 placedAt_{0.0f};         // where it last put its object
};

}  // namespace engine
