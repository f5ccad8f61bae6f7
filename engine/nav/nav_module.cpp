/*
 * Owns the crowd and steps it. A new mesh or one member too many leads to Rebuild, which makes a
 * fresh crowd and has the members join it. Each member's crowdSlot is an index into the current
 * crowd, so it is cleared when that crowd goes. A crowd exists only along with a query.
 */
#include "engine/nav/nav_module.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int kFirstCapacity = 64;

// Detour's "medium" avoidance: a good path between cost and smooth passing.
dtObstacleAvoidanceParams AvoidanceParams() {
  dtObstacleAvoidanceParams params{};
  params.velBias = 0.5f;
  params.weightDesVel = 2.0f;
  params.weightCurVel = 0.75f;
  params.weightSide = 0.75f;
  params.weightToi = 2.5f;
  params.horizTime = 2.5f;
  params.gridSize = 33;
  params.adaptiveDivs = 5;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 2;
  return params;
}

}  // namespace

void NavModule::CrowdDelete::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

NavModule::NavModule() = default;

NavModule::~NavModule() = default;

NavModule& NavModule::Current() { return Runtime::Current().Module<NavModule>(); }

void NavModule::SetData(std::shared_ptr<const NavMeshData> data) {
  data_ = std::move(data);
  query_.reset();
  crowd_.reset();
  if (data_ && !data_->empty()) query_ = std::make_unique<NavMeshQuery>(data_);
  Rebuild(std::max(capacity_, kFirstCapacity));
}

void NavModule::Rebuild(int capacity) {
  crowd_.reset();
  // Done before the early returns, so that no member keeps a slot of the old crowd.
  for (NavCrowdMember* member : members_) member->crowdSlot = -1;
  if (!query_) return;
  while (capacity < static_cast<int>(members_.size())) capacity *= 2;
  std::unique_ptr<dtCrowd, CrowdDelete> crowd(dtAllocCrowd());
  // The crowd sizes its search box and grid cells from this radius, so it must not be 0.
  const float radius = std::max(data_->settings().agentRadius, 0.1f);
  if (!crowd || !crowd->init(capacity, radius, data_->detour())) return;
  const dtObstacleAvoidanceParams avoidance = AvoidanceParams();
  crowd->setObstacleAvoidanceParams(0, &avoidance);
  // Stored before the members join, because JoinCrowd looks the crowd up through the module.
  crowd_ = std::move(crowd);
  capacity_ = capacity;
  for (NavCrowdMember* member : members_) member->JoinCrowd();
}

void NavModule::Add(NavCrowdMember& member) {
  if (std::ranges::find(members_, &member) != members_.end()) return;
  members_.push_back(&member);
  // The new member is already listed, so Rebuild joins it too: the 65th with 64 places leads to
  // 128.
  if (crowd_ && static_cast<int>(members_.size()) > capacity_) {
    Rebuild(capacity_ * 2);
  } else {
    member.JoinCrowd();
  }
}

// Does nothing for a member no longer listed, so disabling and then destroying one may both call
// it.
void NavModule::Remove(NavCrowdMember& member) {
  if (crowd_ && member.crowdSlot >= 0) crowd_->removeAgent(member.crowdSlot);
  member.crowdSlot = -1;
  std::erase(members_, &member);
}

dtCrowdAgent* NavModule::CrowdAgent(int slot) const {
  return crowd_ && slot >= 0 ? crowd_->getEditableAgent(slot) : nullptr;
}

void NavModule::OnNavigation() {
  const float seconds = Time::deltaTime();
  if (!crowd_ || !(seconds > 0.0f)) return;
  // The callbacks of both loops must not call Add or Remove, which change the list being walked.
  for (NavCrowdMember* member : members_) member->BeforeCrowdStep();
  crowd_->update(seconds, nullptr);
  for (NavCrowdMember* member : members_) member->AfterCrowdStep(seconds);
}

}  // namespace engine
