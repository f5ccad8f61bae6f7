#pragma once

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

class Slot;

// The three progressive jackpot counters, paid by "Jackpot" wins of 5, 6 and 7 matches. Each
// frame one of them may creep up by 1 (49 chances in 9999), and all three are written to the
// preferences every frame, which the store answers with a lookup while nothing changed. Only a
// machine whose credit keeper is persistent reads them back at start.
class Scatters : public engine::Behaviour {
  ENGINE_COMPONENT(Scatters)

 public:
  static constexpr int kCounters = 3;
  static constexpr std::array<const char*, kCounters> kKeys{"Scatter5", "Scatter6", "Scatter7"};

  // Index 0 pays 5 matches, 1 pays 6, 2 pays 7.
  std::array<int, kCounters> scatters{1000, 10000, 100000};
  std::array<int, kCounters> scatterResets{1000, 10000, 100000};
  engine::Ref<Slot> slot;

  void Start() override;
  void Update() override;

  // Indexes 0 to 2.
  int GetScatter(int index) const;
  void ResetScatter(int index);
  void SaveScatters() const;
};
