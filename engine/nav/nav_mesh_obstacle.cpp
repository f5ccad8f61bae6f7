/*
 * Keeps a standing obstacle in Detour's crowd as an agent that can't move itself. Enabling
 * registers it with the module, which has it join the crowd then and again whenever the crowd is
 * rebuilt; before each step it is pinned to its object. crowdSlot is its place in the crowd, -1
 * when it has none.
 */
#include "engine/nav/nav_mesh_obstacle.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/nav/detour_convert.h"
#include "engine/nav/nav_module.h"

namespace engine {

using detail::ToDetour;

// The slot isn't copied, since two obstacles sharing one would remove each other's agent.
NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& other)
    : Behaviour(other), radius_(other.radius_), height_(other.height_) {}

NavMeshObstacle::~NavMeshObstacle() {
  // Destruction may come after the runtime or its module is gone, so neither is assumed.
  if (Runtime::Exists()) {
    if (NavModule* module = Runtime::Current().FindModule<NavModule>()) module->Remove(*this);
  }
}

void NavMeshObstacle::OnEnable() { NavModule::Current().Add(*this); }

void NavMeshObstacle::OnDisable() { NavModule::Current().Remove(*this); }

void NavMeshObstacle::SetRadius(float radius) {
  radius_ = radius;
  Rejoin();
}

void NavMeshObstacle::SetHeight(float height) {
  height_ = height;
  Rejoin();
}

void NavMeshObstacle::Rejoin() {
  if (crowdSlot < 0) return;
  NavModule::Current().crowd()->removeAgent(crowdSlot);
  crowdSlot = -1;
  JoinCrowd();
}

// A crowd member that never steers: others avoid it as they avoid a standing agent.
void NavMeshObstacle::JoinCrowd() {
  dtCrowd* crowd = NavModule::Current().crowd();
  if (crowd == nullptr) return;
  dtCrowdAgentParams params{};
  params.radius = radius_;
  params.height = height_;
  params.collisionQueryRange = radius_;
  params.pathOptimizationRange = radius_;
  const int slot = crowd->addAgent(ToDetour(transform().position()), &params);
  // addAgent gives a slot even when no polygon is near; such an agent is invalid and would hold a
  // place for nothing.
  if (slot >= 0 && crowd->getAgent(slot)->state == DT_CROWDAGENT_STATE_INVALID) {
    crowd->removeAgent(slot);
    return;
  }
  crowdSlot = slot;
}

// Agents pushing into it move it in the crowd; it goes back to its object every step.
void NavMeshObstacle::BeforeCrowdStep() {
  NavModule& module = NavModule::Current();
  dtCrowdAgent* agent = module.CrowdAgent(crowdSlot);
  // An agent implies a crowd, and a crowd implies a query, so query() needs no check below.
  if (agent == nullptr) return;
  Vector3 onMesh(0.0f);
  const dtPolyRef polygon = module.query()->PolygonNear(transform().position(), *module.crowd()->getFilter(0), &onMesh);
  if (polygon == 0) return;
  agent->corridor.reset(polygon, ToDetour(onMesh));
  dtVcopy(agent->npos, ToDetour(onMesh));
  dtVset(agent->vel, 0.0f, 0.0f, 0.0f);
}

}  // namespace engine
