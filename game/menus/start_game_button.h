#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace SolvaneGames {

// Marks a scene's start button; it has no behaviour of its own.
class StartGameButton : public engine::Behaviour {
  ENGINE_COMPONENT(StartGameButton)
};

}  // namespace SolvaneGames
