/*
 * Steers an object through Detour's crowd. The crowd slot joins the two: with one, changed
 * settings are sent to the crowd agent and motion is read from it. BeforeCrowdStep carries outside
 * moves of the object into the agent's corridor and decides on braking; AfterCrowdStep copies the
 * new position and heading back. The target is remembered here too, so that JoinCrowd can ask for
 * the way again when the crowd is remade.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object_format.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/nav/detour_convert.h"
#include "engine/nav/nav_module.h"

namespace engine {
namespace {

using detail::FromDetour;
using detail::ToDetour;

// Size of the corner buffers; a path with more corners is measured and reported only up to this
// many.
constexpr int kMaxPathCorners = 256;
// The most polygons a corridor may be handed: it holds 256 (dtCrowd's size) and asks for fewer.
constexpr std::size_t kMaxCorridor = 255;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;

// In these states the target is set, but the corridor may not lead to it yet.
bool Pending(const dtCrowdAgent& agent) {
  return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// The length from `from` through the corners.
float Along(Vector3 from, const float* corners, int count) {
  // From (0, 0, 0) through (3, 0, 0) and (3, 0, 4) this gives 3 + 4 = 7; without corners, 0.
  float length = 0.0f;
  for (int i = 0; i < count; ++i) {
    const Vector3 corner = FromDetour(corners + 3 * i);
    length += glm::distance(from, corner);
    from = corner;
  }
  return length;
}

// The agent the current mesh was baked for; the default one without a mesh.
NavMeshBuildSettings BakedFor() {
  const std::shared_ptr<const NavMeshData>& data = NavModule::Current().data();
  return data ? data->settings() : NavMeshBuildSettings{};
}

}  // namespace

// Copies the settings only. The slot, target, given path and stopped state keep their defaults, as
// a crowd slot belongs to one agent.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      speed_(other.speed_),
      angularSpeed_(other.angularSpeed_),
      acceleration_(other.acceleration_),
      stoppingDistance_(other.stoppingDistance_),
      updatePosition_(other.updatePosition_),
      updateRotation_(other.updateRotation_),
      updateUpAxis_(other.updateUpAxis_),
      radius_(other.radius_),
      height_(other.height_) {}

void NavMeshAgent::OnEnable() { NavModule::Current().Add(*this); }

void NavMeshAgent::OnDisable() {
  NavModule::Current().Remove(*this);
  // With the target cleared, JoinCrowd does not resume the old way on the next enable. isStopped_
  // is kept, so a stopped agent comes back stopped.
  braking_ = false;
  givenPath_.reset();
  target_.reset();
}

dtCrowdAgent* NavMeshAgent::crowdAgent() const {
  if (crowdSlot < 0) return nullptr;
  return NavModule::Current().CrowdAgent(crowdSlot);
}

dtCrowdAgentParams NavMeshAgent::CrowdParams() const {
  dtCrowdAgentParams params{};
  params.radius = radius();
  params.height = height();
  params.maxAcceleration = acceleration_;
  // Stopping lowers the top speed to 0 and keeps the target, so the agent brakes at its
  // acceleration and walks on once the speed returns.
  params.maxSpeed = braking_ || isStopped_ ? 0.0f : speed_;
  // Both ranges grow with the radius: 0.5 gives 6 for neighbours and 15 for path optimization.
  params.collisionQueryRange = params.radius * 12.0f;
  params.pathOptimizationRange = params.radius * 30.0f;
  params.separationWeight = 2.0f;
  // A given path is walked corner by corner: no shortcuts past its corners.
  params.updateFlags = givenPath_ ? kSteering & ~(DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO) : kSteering;
  return params;
}

void NavMeshAgent::UpdateCrowdParams() {
  if (crowdSlot < 0) return;
  // The crowd keeps its own copy of the parameters, so a changed field has no effect until it is
  // sent.
  const dtCrowdAgentParams params = CrowdParams();
  NavModule::Current().crowd()->updateAgentParameters(crowdSlot, &params);
}

void NavMeshAgent::JoinCrowd() {
  NavModule& module = NavModule::Current();
  dtCrowd* crowd = module.crowd();
  if (crowd == nullptr) return;
  Vector3 onMesh(0.0f);
  if (module.query()->PolygonNear(transform().position(), *crowd->getFilter(0), &onMesh) == 0) {
    Log::Warning("{} is not close enough to the navigation mesh to be placed on it", *this);
    return;
  }
  const dtCrowdAgentParams params = CrowdParams();
  crowdSlot = crowd->addAgent(ToDetour(onMesh), &params);
  // addAgent answers -1 when the crowd is full.
  if (crowdSlot < 0) return;
  if (updatePosition_) PlaceObject();
  // A crowd made afresh (grown, or on a new mesh) plans the way again.
  if (target_ && !RequestMove(*target_)) target_.reset();
}

void NavMeshAgent::PlaceObject() {
  transform().SetPosition(nextPosition());
  // Read back from the transform, because BeforeCrowdStep compares exactly and a rounded position
  // would look like an outside move.
  placedAt_ = transform().position();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (crowdSlot < 0) {
    Log::Warning("SetDestination needs an enabled agent on the navigation mesh: {}", *this);
    return false;
  }
  if (!RequestMove(target)) return false;
  // Kept as asked for, not as the mesh point found, so that another mesh can look up its own
  // nearest point.
  target_ = target;
  return true;
}

bool NavMeshAgent::RequestMove(Vector3 target) {
  NavModule& module = NavModule::Current();
  dtCrowd* crowd = module.crowd();
  Vector3 onMesh(0.0f);
  const dtPolyRef polygon = module.query()->PolygonNear(target, *crowd->getFilter(0), &onMesh);
  // Nothing has changed up to here, so a target off the mesh leaves the current path going.
  if (polygon == 0) return false;
  braking_ = false;
  // Must be cleared before the update below, which then sends the shortcut flags again.
  givenPath_.reset();
  UpdateCrowdParams();
  return crowd->requestMoveTarget(crowdSlot, polygon, ToDetour(onMesh));
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
  dtCrowdAgent* agent = crowdAgent();
  if (agent == nullptr || path.corners.empty() || path.status == NavMeshPathStatus::Invalid) return false;
  const NavModule& module = NavModule::Current();
  Vector3 end(0.0f);
  // The chain starts at the polygon the agent stands on. When it comes back empty, the agent is
  // still unchanged.
  std::vector<dtPolyRef> polygons = module.query()->PolygonsThrough(
      agent->corridor.getFirstPoly(), FromDetour(agent->npos), path.corners, *module.crowd()->getFilter(0), &end);
  if (polygons.empty()) return false;
  // The crowd takes the corridor as it stands. One longer than it holds is cut short; the crowd
  // plans the rest of the way to the end once the agent nears the cut.
  const dtPolyRef last = polygons.back();
  // `last` is taken before the cut: of 300 polygons the corridor keeps 255 while targetRef names
  // the 300th, and path() reports Partial as long as the two differ.
  polygons.resize(std::min<std::size_t>(polygons.size(), kMaxCorridor));
  agent->corridor.setCorridor(ToDetour(end), polygons.data(), static_cast<int>(polygons.size()));
  agent->targetRef = last;
  dtVcopy(agent->targetPos, ToDetour(end));
  // The state the crowd itself sets once a plan is in, so it walks this corridor without
  // requesting another.
  agent->targetState = DT_CROWDAGENT_TARGET_VALID;
  agent->targetReplan = false;
  agent->targetReplanTime = 0.0f;
  agent->targetPathqRef = DT_PATHQ_INVALID;
  // Corners of the former path would otherwise count in BeforeCrowdStep's distance test.
  agent->ncorners = 0;
  target_ = end;
  braking_ = false;
  // Set before the update, since CrowdParams reads it to leave out the shortcut flags.
  givenPath_ = path.status;
  UpdateCrowdParams();
  return true;
}

Vector3 NavMeshAgent::destination() const {
  const dtCrowdAgent* agent = crowdAgent();
  if (agent == nullptr) return Vector3(kInfinity);
  if (agent->targetState == DT_CROWDAGENT_TARGET_NONE || agent->targetState == DT_CROWDAGENT_TARGET_FAILED) {
    return FromDetour(agent->npos);
  }
  return FromDetour(agent->targetPos);
}

void NavMeshAgent::ResetPath() {
  if (crowdSlot < 0) return;
  NavModule::Current().crowd()->resetMoveTarget(crowdSlot);
  // If kept, a remade crowd would set off for it again.
  target_.reset();
  braking_ = false;
  givenPath_.reset();
  UpdateCrowdParams();
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  isStopped_ = stopped;
  UpdateCrowdParams();
}

float NavMeshAgent::radius() const { return radius_.value_or(BakedFor().agentRadius); }

void NavMeshAgent::SetRadius(float radius) {
  // From here on the agent's own radius counts, whatever mesh is set later; negative values become
  // 0.
  radius_ = std::max(0.0f, radius);
  UpdateCrowdParams();
}

float NavMeshAgent::height() const { return height_.value_or(BakedFor().agentHeight); }

void NavMeshAgent::SetHeight(float height) {
  height_ = std::max(0.0f, height);
  UpdateCrowdParams();
}

bool NavMeshAgent::Warp(Vector3 position) {
  if (!isActiveAndEnabled()) return false;
  NavModule& module = NavModule::Current();
  if (module.crowd() == nullptr) return false;
  Vector3 onMesh(0.0f);
  // Looked up before anything changes, so a failure leaves slot, path and object as they were.
  if (module.query()->PolygonNear(position, *module.crowd()->getFilter(0), &onMesh) == 0) return false;
  // Leaving and joining again gives a fresh crowd agent without velocity or path; the slot number
  // may change.
  if (crowdSlot >= 0) module.crowd()->removeAgent(crowdSlot);
  crowdSlot = -1;
  braking_ = false;
  givenPath_.reset();
  // Cleared before JoinCrowd, which would ask for the way to it again.
  target_.reset();
  // JoinCrowd starts from the object's position, so the object has to move first.
  transform().SetPosition(onMesh);
  JoinCrowd();
  // JoinCrowd places the object only with updatePosition on; a warp moves it either way.
  PlaceObject();
  return crowdSlot >= 0;
}

void NavMeshAgent::SetSpeed(float speed) {
  speed_ = speed;
  UpdateCrowdParams();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
  acceleration_ = acceleration;
  UpdateCrowdParams();
}

bool NavMeshAgent::pathPending() const {
  const dtCrowdAgent* agent = crowdAgent();
  return agent != nullptr && Pending(*agent);
}

bool NavMeshAgent::hasPath() const {
  const dtCrowdAgent* agent = crowdAgent();
  return agent != nullptr && agent->targetState == DT_CROWDAGENT_TARGET_VALID;
}

int NavMeshAgent::Corners(float* points, unsigned char* flags, int max) const {
  // Callers must have checked that there is a crowd agent. `points` needs room for 3 * max floats,
  // `flags` for max entries.
  dtCrowdAgent* agent = crowdAgent();
  const NavModule& module = NavModule::Current();
  dtPolyRef polygons[kMaxPathCorners];
  return agent->corridor.findCorners(points, flags, polygons, max, &module.query()->detour(),
                                     module.crowd()->getFilter(0));
}

float NavMeshAgent::remainingDistance() const {
  const dtCrowdAgent* agent = crowdAgent();
  if (agent == nullptr) return 0.0f;
  // Infinity keeps an arrival test such as `remainingDistance() < 1` false until the new path is
  // in.
  if (Pending(*agent)) return kInfinity;
  if (agent->targetState != DT_CROWDAGENT_TARGET_VALID) return 0.0f;
  std::array<float, kMaxPathCorners * 3> points{};
  std::array<unsigned char, kMaxPathCorners> flags{};
  const int count = Corners(points.data(), flags.data(), kMaxPathCorners);
  return Along(FromDetour(agent->npos), points.data(), count);
}

NavMeshPath NavMeshAgent::path() const {
  NavMeshPath path;
  const dtCrowdAgent* agent = crowdAgent();
  if (agent == nullptr || agent->targetState != DT_CROWDAGENT_TARGET_VALID) return path;
  std::array<float, kMaxPathCorners * 3> points{};
  std::array<unsigned char, kMaxPathCorners> flags{};
  const int count = Corners(points.data(), flags.data(), kMaxPathCorners);
  path.corners.reserve(static_cast<std::size_t>(count) + 1);
  // findCorners leaves out the point the agent stands on, so the start is added here.
  path.corners.push_back(FromDetour(agent->npos));
  for (int i = 0; i < count; ++i) path.corners.push_back(FromDetour(&points[static_cast<std::size_t>(i) * 3]));
  // A partial path from SetPath ends at its own targetRef and would pass the polygon test, so its
  // given status is checked as well.
  const bool complete = givenPath_ != NavMeshPathStatus::Partial && agent->corridor.getLastPoly() == agent->targetRef;
  path.status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
  return path;
}

Vector3 NavMeshAgent::velocity() const {
  const dtCrowdAgent* agent = crowdAgent();
  return agent != nullptr ? FromDetour(agent->vel) : Vector3(0.0f);
}

Vector3 NavMeshAgent::desiredVelocity() const {
  const dtCrowdAgent* agent = crowdAgent();
  // nvel is the velocity avoidance settled on; vel approaches it within the acceleration limit.
  return agent != nullptr ? FromDetour(agent->nvel) : Vector3(0.0f);
}

void NavMeshAgent::SetUpdatePosition(bool update) {
  const bool turnedOn = update && !updatePosition_;
  updatePosition_ = update;
  // Only a switch from off to on places the object; a repeated call would undo a move made since
  // the last step.
  if (turnedOn && crowdSlot >= 0) PlaceObject();
}

Vector3 NavMeshAgent::nextPosition() const {
  const dtCrowdAgent* agent = crowdAgent();
  return agent != nullptr ? FromDetour(agent->npos) : transform().position();
}

void NavMeshAgent::SetNextPosition(Vector3 position) {
  if (crowdSlot < 0) return;
  MoveAlongMesh(position);
  if (updatePosition_) PlaceObject();
}

void NavMeshAgent::MoveAlongMesh(Vector3 position) {
  dtCrowdAgent* agent = crowdAgent();
  const NavModule& module = NavModule::Current();
  // The corridor slides toward `position` and stops at walls. npos takes the point actually
  // reached, so agent and corridor stay together.
  if (agent->corridor.movePosition(ToDetour(position), &module.query()->detour(), module.crowd()->getFilter(0))) {
    dtVcopy(agent->npos, agent->corridor.getPos());
  }
}

void NavMeshAgent::BeforeCrowdStep() {
  dtCrowdAgent* agent = crowdAgent();
  if (agent == nullptr) return;
  // Any position other than the one last placed counts as an outside move.
  if (updatePosition_ && transform().position() != placedAt_) MoveAlongMesh(transform().position());
  // Detour walks to the very end of a path; the stopping distance ends it earlier. The corners
  // it keeps give a lower bound, so the whole path is measured only near its end. While a new
  // path is planned (a destination asked for again), the straight way to it stands in.
  bool braking = false;
  if (stoppingDistance_ > 0.0f) {
    const Vector3 at = FromDetour(agent->npos);
    if (Pending(*agent)) {
      braking = glm::distance(at, FromDetour(agent->targetPos)) <= stoppingDistance_;
    } else if (agent->targetState == DT_CROWDAGENT_TARGET_VALID) {
      // With a stopping distance of 2, kept corners adding up to 5 settle it at once; at 1.5 the
      // whole path is measured, as more corners may follow.
      braking = Along(at, agent->cornerVerts, agent->ncorners) <= stoppingDistance_ &&
                remainingDistance() <= stoppingDistance_;
    }
  }
  // Sent only on a change; CrowdParams turns the flag into a top speed of 0.
  if (braking != braking_) {
    braking_ = braking;
    UpdateCrowdParams();
  }
}

void NavMeshAgent::AfterCrowdStep(float seconds) {
  if (crowdSlot < 0 || !updatePosition_) return;
  PlaceObject();
  if (!updateRotation_) return;
  // Flattened so that walking a slope does not tilt the object.
  const Vector3 heading = velocity() * Vector3(1.0f, 0.0f, 1.0f);
  // Near standstill there is no usable direction, so the object keeps its rotation.
  if (glm::length(heading) > 1e-3f) {
    Transform& moved = transform();
    // At 120 degrees per second, a step of 0.02 seconds turns it by at most 2.4 degrees.
    moved.SetRotation(RotateTowards(moved.rotation(), LookRotation(heading), angularSpeed_ * seconds));
  }
}

}  // namespace engine
