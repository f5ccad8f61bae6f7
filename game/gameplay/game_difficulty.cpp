/*
 * Keeps the level in two places, the static level_ that the multiplier reads and the registered
 * component's currentDifficulty, and brings them into line in Awake and in the setter.
 */
#include "game/gameplay/game_difficulty.h"

#include <array>

#include "engine/core/object.h"

void GameDifficulty::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("SetGameDifficulty", &GameDifficulty::SetGameDifficultyIndex);
}

void GameDifficulty::Awake() {
  if (const engine::Ref<GameDifficulty> previous = instance_.get()) {
    currentDifficulty = previous->currentDifficulty;
    engine::Destroy(previous->sceneObject());
  }
  instance_ = *this;
  level_ = currentDifficulty;
}

float GameDifficulty::modifiedDifficulty() {
  static constexpr std::array<float, 5> kMultipliers{0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
  // Level 1 maps to index 0. The unsigned type makes one bounds test enough: level 0 wraps to
  // 4294967295 and level 6 gives 5, and both yield 1.
  const auto index = static_cast<std::uint32_t>(static_cast<std::int32_t>(level_.get())) - 1u;
  return index < kMultipliers.size() ? kMultipliers[index] : 1.0f;
}

void GameDifficulty::SetGameDifficulty(DifficultyLevels value) {
  level_ = value;
  if (const engine::Ref<GameDifficulty> registered = instance_.get()) registered->currentDifficulty = value;
}

void GameDifficulty::SetGameDifficulty(std::int32_t value) { SetGameDifficulty(static_cast<DifficultyLevels>(value)); }
