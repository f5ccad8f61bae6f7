#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/text/culture.h"
#include "engine/ui/text.h"

class Leveling;
class Scatters;
class Slot;

// The game's slot readouts, in rich text with colour tags: the bet, the lines and the level change
// only through UpdateUI (at start, else when the scene calls it); each frame the machine's state
// drives the last win, the win on show, the balance and the jackpot counters. Reads the machine,
// never changes it.
class SlotGameGUI : public engine::Behaviour {
  ENGINE_COMPONENT(SlotGameGUI)

 public:
  // Found under the root of this object when not set.
  engine::Ref<Slot> _slot;
  engine::Ref<engine::RichTextLabel> _bet;
  engine::Ref<engine::RichTextLabel> _lines;
  engine::Ref<engine::RichTextLabel> _won;
  // Its object also carries the fade restarted when a spin begins.
  engine::Ref<engine::RichTextLabel> _winReadout;
  engine::Ref<engine::Text> _credits;
  engine::Ref<engine::Text> _scatter5;
  engine::Ref<engine::Text> _scatter6;
  engine::Ref<engine::Text> _scatter7;
  engine::Ref<Leveling> _leveling;
  engine::Ref<engine::Text> _level;
  engine::Ref<Scatters> _scatters;
  // The jackpot counters' number format, built at start.
  engine::Culture _nfi;

  void Start() override;
  void Update() override;

  // The bet, the won, the balance, the lines, the level and the counters, in that order.
  void UpdateUI();

 private:
  void UpdateWon();
  void UpdateBalance();
  void UpdateCounters();
};
