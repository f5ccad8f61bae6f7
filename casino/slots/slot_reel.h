#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/fx/easing.h"

class Slot;

// One reel of a machine, on a child object the machine makes. It lays out a column of symbols,
// draws new ones by weighted chance and spins by steps: the column moves down one symbol per
// step while the bottom symbol goes and a new one comes in on top; the last step is eased, and
// then the reel reports that it is done.
class SlotReel : public engine::Behaviour {
  ENGINE_COMPONENT(SlotReel)

 public:
  // A reel's spin has ended; the payload is its reelIndex.
  static inline engine::Event<int> OnReelDoneSpinning;

  explicit SlotReel(int index = 0) : reelIndex(index) {}

  // 1-based position among the machine's reels.
  int reelIndex;
  // Time of one step of the current spin.
  float speed = 0.0f;
  // A fixed strip of symbol indices drawn in turn, when not empty.
  std::vector<int> ReelStrip;
  int reelStripIndex = 0;
  // The column, position 0 at the top.
  std::vector<engine::Ref<engine::SceneObject>> symbols;
  // Backgrounds lifted off their symbols when the reel lands, with the symbols they came from.
  std::vector<engine::Ref<engine::Transform>> symbolsParents;
  std::vector<engine::Ref<engine::Transform>> symbolsChildren;
  bool snapped = false;
  // The reel is in its last step.
  bool stopped = false;
  std::vector<int> cumulativeFrequencyList;
  int totalFrequency = 0;
  float symbolHeight = 0.0f;
  float symbolWidth = 0.0f;
  float heightOffset = 0.0f;
  float widthOffset = 0.0f;
  float symbolPadding = 0.0f;
  float reelPadding = 0.0f;
  engine::Ref<Slot> slot;
  // Steps take half the time.
  bool anticipation = false;
  // Steps left before the last one.
  int symbolsSpinRemaining = 0;
  int lastSelected = -1;

  void Awake() override;

  void spinReel(float spinTime);
  void snapReel();
  void createReelSymbols();
  int getSymbol();

  // Copies of symbol `index` in this reel's column.
  int countOf(int index) const;

 private:
  void cacheSymbolFrequency();
  bool measureSymbol();
  void createSymbol(int position, int forcedIndex = -1);
  void placeSymbol(engine::SceneObject& symbol, int position);
  void removeBottomSymbol();
  void step(float distance, float duration, engine::Ease ease, void (SlotReel::*then)());
  void nextStep();
  void landingCheck();
  void finish();
  void announceScatterHits();
  void liftBackgrounds();
  void restoreBackgrounds();
  bool refused(int index) const;
};
