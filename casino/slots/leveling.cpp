/*
 * Keeps the experience total and derives the level, its bounds and the meter fraction from it.
 * Start loads the stored total when the machine's credit keeper is persistent; AwardXp adds,
 * recomputes, stretches the meter and stores, in that order.
 */
#include "casino/slots/leveling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "engine/core/component_of.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/storage/preferences.h"

namespace {

// The 64-bit argument lets a sum or product beyond the int range arrive whole and be cut to the
// limit instead of overflowing.
int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void Leveling::Start() {
  const engine::Ref<engine::SceneObject> machine = engine::Find("VuvazUzed");
  slot = engine::ComponentOf<Slot>(machine);
  if (!slot) {
    engine::Log::Error("Leveling found no machine named VuvazUzed; the experience starts at its scene value");
    return;
  }
  if (!slot->refs.credits || !slot->refs.credits->persistant) return;
  computeLevel();
  // The stored experience is the whole of it: adding it to the scene value would grow it at
  // every start.
  currentXP = std::max(engine::Preferences::GetInt(kExperienceKey, 0), 0);
  // An award of 0 brings the bounds, the meter and the store in line with the total just loaded.
  AwardXp(0);
  if (xpMeter) {
    xpMeter->SetActive(false);
    xpMeter->SetActive(true);
  }
}

void Leveling::AwardXp(int amount) {
  currentXP = ClampToInt(std::int64_t{currentXP} + amount);
  if (xpBase >= 1) {
    computeLevel();
    const engine::Ref<Leveling> shown = engine::ComponentOf<Leveling>(xpMeter);
    if (shown) xpMeter->transform().SetLocalScale({shown->percentToNext, 1.0f, 1.0f});
  }
  engine::Preferences::SetInt(kExperienceKey, currentXP);
}

int Leveling::computeLevel() {
  if (xpBase < 1) return 0;
  // With xpBase 50 and 250 points: 5 steps, root 2.24, level 3, bounds 200 and 450, fraction 50 /
  // 250 = 0.2.
  const int steps = currentXP / xpBase;
  const int level = static_cast<int>(std::floor(std::sqrt(static_cast<float>(steps)))) + 1;
  xpToNext = ClampToInt(std::int64_t{level} * level * xpBase);
  xpToCurrent = ClampToInt(std::int64_t{level - 1} * (level - 1) * xpBase);
  percentToNext = static_cast<float>(currentXP - xpToCurrent) / static_cast<float>(xpToNext - xpToCurrent);
  return level;
}
