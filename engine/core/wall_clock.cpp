/*
 * Asks the current world for the time, so it needs a current Runtime.
 */
#include "engine/core/wall_clock.h"

#include "engine/core/world.h"

namespace engine {

DateTime WallClock::Now() { return detail::CurrentWorld().WallClockNow(); }

}  // namespace engine
