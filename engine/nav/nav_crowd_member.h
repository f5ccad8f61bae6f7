#pragma once

namespace engine {

// What the navigation module asks of the components it keeps in Detour's crowd (agents and
// obstacles). `crowdSlot` is the member's index in the crowd, -1 while it has none.
class NavCrowdMember {
 public:
  // Takes a place in the module's crowd at the object's position, or none off the mesh.
  virtual void JoinCrowd() = 0;
  // Around each crowd step: bring the crowd up to date with the object, then the object with it.
  virtual void BeforeCrowdStep() = 0;
  virtual void AfterCrowdStep(float seconds) = 0;

  int crowdSlot = -1;

 protected:
  ~NavCrowdMember() = default;
};

}  // namespace engine
