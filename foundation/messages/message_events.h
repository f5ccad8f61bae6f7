#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/math/color.h"

namespace KORVEX::Messages {

// How game modes tell the player about pick-ups and checkpoints; a raise while no system message
// display is enabled is lost.
struct MessageEvents {
  // Raisers pass it as the duration; the displays' template animation decides how long a message stays.
  static constexpr float DEFAULT_DURATION = 2.0f;

  // Text, colour, duration in seconds.
  class EventNewSystemMessage : public engine::Event<std::string, engine::Color, float> {};

  static inline EventNewSystemMessage newSystemMessage;
};

}  // namespace KORVEX::Messages
