#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/static_reset.h"

// The difficulty the player chose, kept across scenes, and the multiplier the action mode
// applies to computer-controlled actors. The newest component registers; it carries the level of
// the previous one forward while that one is still alive and removes its object. The registered
// level lives in static storage, so it stays in force after its scene is unloaded; before any
// registration it is Normal.
class GameDifficulty : public engine::Behaviour {
  ENGINE_COMPONENT(GameDifficulty)

 public:
  enum class DifficultyLevels : std::int32_t { EasyPeasy = 1, LemonSqueezy = 2, Normal = 3, Unforgiving = 4, WTF = 5 };

  DifficultyLevels currentDifficulty = DifficultyLevels::Normal;

  static engine::Ref<GameDifficulty> instance() { return instance_.get(); }
  // 0.25, 0.5, 1, 2 or 4 by level; 1 for any other stored value.
  static float modifiedDifficulty();

  // Both set the registered level (and the live registered component's), whichever component
  // they are called on; the integer form stores any number unchecked.
  void SetGameDifficulty(DifficultyLevels value);
  void SetGameDifficulty(std::int32_t value);

  void Awake() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void SetGameDifficultyIndex(std::int32_t value) { SetGameDifficulty(value); }

  static inline engine::Resettable<engine::Ref<GameDifficulty>> instance_;
  static inline engine::Resettable<DifficultyLevels> level_{DifficultyLevels::Normal};
};
