#pragma once

#include "engine/text/date_time.h"

namespace engine {

// Local date and time now, with the machine's time zone; tests set it (Runtime::SetWallClock).
class WallClock {
 public:
  static DateTime Now();
};

}  // namespace engine
