/*
 * Loads, raises, resets and stores the jackpot counters. Start reads the credit keeper through the
 * machine's refs, which Slot fills in Awake; from then on each Update raises at most one counter
 * and saves them all.
 */
#include "casino/slots/scatters.h"

#include <cstddef>

#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "engine/core/assert.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/storage/preferences.h"

namespace {

constexpr std::array<int, Scatters::kCounters> kStartValues{1000, 10000, 100000};

std::size_t Counter(int index) {
  ENGINE_ASSERT(index >= 0 && index < Scatters::kCounters, "the jackpot counters are 0 to 2");
  return static_cast<std::size_t>(index);
}

}  // namespace

void Scatters::Start() {
  slot = engine::FindObjectOfType<Slot>();
  if (!slot) engine::Log::Error("Scatters found no machine in the scene; the counters take their start values");
  const bool persistent = slot && slot->refs.credits && slot->refs.credits->persistant;
  for (std::size_t i = 0; i < scatters.size(); ++i)
    scatters[i] = persistent ? engine::Preferences::GetInt(kKeys[i], kStartValues[i]) : kStartValues[i];
  scatterResets = kStartValues;
}

void Scatters::Update() {
  // The draw that picks the counter is made only on a hit, so a frame takes one or two values from
  // the shared generator.
  if (engine::Random::Range(1, 10000) > 9950) ++scatters[Counter(engine::Random::Range(0, kCounters))];
  SaveScatters();
}

int Scatters::GetScatter(int index) const { return scatters[Counter(index)]; }

// Changes the counter in memory only; the save in the next Update stores it.
void Scatters::ResetScatter(int index) { scatters[Counter(index)] = scatterResets[Counter(index)]; }

void Scatters::SaveScatters() const {
  for (std::size_t i = 0; i < scatters.size(); ++i) engine::Preferences::SetInt(kKeys[i], scatters[i]);
}
