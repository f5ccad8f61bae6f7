/*
 * Switches off the object's renderer at start, if it has one.
 */
#include "action/actors/quarn_actor_waypoint.h"

#include "engine/fx/renderer.h"

namespace KORVEX::Actors {

void QuarnActorWaypoint::Start() {
  if (auto marker = GetComponent<engine::Renderer>()) marker->SetEnabled(false);
}

}  // namespace KORVEX::Actors
