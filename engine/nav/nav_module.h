#pragma once

#include <DetourCrowd.h>

#include <memory>
#include <vector>

#include "engine/core/runtime_module.h"
#include "engine/nav/nav_crowd_member.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_query.h"

namespace engine {

// The navigation of one Runtime: its mesh, the queries on it, and Detour's crowd, which steps the
// enabled agents once a frame on game time, after the routines and before the animation. Members
// join when enabled and leave when disabled; a new mesh places them all afresh, and agents plan
// their way to their destinations again.
class NavModule final : public RuntimeModule {
 public:
  NavModule();
  ~NavModule() override;

  static NavModule& Current();

  void SetData(std::shared_ptr<const NavMeshData> data);
  const std::shared_ptr<const NavMeshData>& data() const { return data_; }
  // Null while there is no mesh or an empty one.
  const NavMeshQuery* query() const { return query_.get(); }
  dtCrowd* crowd() const { return crowd_.get(); }

  void Add(NavCrowdMember& member);
  void Remove(NavCrowdMember& member);
  // The crowd's agent in that slot, or null for -1.
  dtCrowdAgent* CrowdAgent(int slot) const;

  void OnNavigation() override;

 private:
  struct CrowdDelete {
    void operator()(dtCrowd* crowd) const;
  };
  // A crowd of at least `capacity` places, every member placed in it afresh.
  void Rebuild(int capacity);

  std::shared_ptr<const NavMeshData> data_;
  std::unique_ptr<NavMeshQuery> query_;
  std::unique_ptr<dtCrowd, CrowdDelete> crowd_;
  int capacity_ = 0;
  // In the order they joined.
  std::vector<NavCrowdMember*> members_;
};

}  // namespace engine
