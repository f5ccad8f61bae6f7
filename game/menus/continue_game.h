#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

// The continue offer: plays the current scene again through the scene loader and tells a
// continuing reload from any other load. Continues are never used up and nothing is charged: the
// price is only shown by the button.
class ContinueGame : public engine::Behaviour {
  ENGINE_COMPONENT(ContinueGame)

 public:
  // Continues per round; negative for no limit.
  std::int32_t maxContinues = -1;
  std::int32_t continues = 0;
  // Set by the continue button; a reload of the same scene while set is a continuation.
  bool isContinuing = false;
  std::int32_t currentSceneBuildIndex = 0;

  // Bound in the scene; the price is not used.
  void OnContinueGame(std::int32_t price);
  bool continuationStarted() const { return static_cast<bool>(continuation_); }

  // Hears scene loads only while enabled.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  engine::Routine Continuation();

  engine::RoutineHandle continuation_;
};
