#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/math/color.h"

namespace KORVEX {

// The notification display's channel: text, colour and the name of a text material (empty for none).
struct NotificationEvents {
  class EventSpawnOSM : public engine::Event<std::string, engine::Color, std::string> {};

  static inline EventSpawnOSM eventSpawnOSM;
};

}  // namespace KORVEX
