#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace SolvaneGames::Events {

// Lets UI controls ask the scene loader for a scene by build index.
class SceneEventRaiser : public engine::Behaviour {
  ENGINE_COMPONENT(SceneEventRaiser)

 public:
  void LoadSceneByIndex(std::int32_t index);
  void LoadSceneByIndexSilent(std::int32_t index);

  static void RegisterMembers(engine::MemberTable& table);
};

}  // namespace SolvaneGames::Events
