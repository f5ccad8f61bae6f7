#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/text/culture.h"
#include "engine/ui/text.h"

class Leveling;
class Scatters;
class Slot;

// The sample theme's readouts: SlotGameGUI's values in plain digits without colour tags, for the
// machine named VuvazUzed. While spinning, and in states without wins, the win line is empty.
class VuvazUzedGUI : public engine::Behaviour {
  ENGINE_COMPONENT(VuvazUzedGUI)

 public:
  engine::Ref<engine::Text> bet;
  engine::Ref<engine::Text> lines;
  engine::Ref<engine::Text> won;
  engine::Ref<engine::Text> credits;
  engine::Ref<engine::Text> winReadout;
  engine::Ref<engine::Text> scatter5;
  engine::Ref<engine::Text> scatter6;
  engine::Ref<engine::Text> scatter7;
  engine::Ref<Leveling> leveling;
  engine::Ref<engine::Text> level;
  engine::Ref<Scatters> scatters;
  engine::Ref<Slot> slot;
  engine::Culture nfi;

  void Start() override;
  void Update() override;

  // The bet, the won, the balance, the lines, the level and the counters, in that order.
  void updateUI();

 private:
  void updateWonAndBalance();
};
