/*
 * Switches off the renderer beside the marker at start; without one, nothing happens.
 */
#include "runner/waypoint.h"

#include "engine/fx/renderer.h"

namespace SolvaneGames::Runner {

void Waypoint::Start() {
  if (const engine::Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
}

}  // namespace SolvaneGames::Runner
