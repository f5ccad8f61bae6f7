#pragma once

#include <vector>

#include "casino/slots/rng_manager.h"
#include "casino/slots/slot_records.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/fx/easing.h"

// Everything that makes one machine differ from another, as its template is authored. Times in
// seconds, pays and bets in whole credits; symbol indices are positions in `symbolPrefabs`.
struct SlotConfig {
  // The machine's log lines and configuration errors are written only while set.
  bool debugMode = true;
  pRNGs activeRNG = pRNGs::RngNativeDotNet;
  // Symbols per reel, indent rows included.
  int reelHeight = 5;
  // Rows at the top and the bottom of every reel that are shown but never evaluated.
  int reelIndent = 1;
  int numberOfReels = 3;
  float horizontalReelPaddingPercent = 0.0f;
  float verticalSymbolPaddingPercent = 0.0f;
  float spinTime = 1.0f;
  float spinTimeIncPerReel = 0.5f;
  // Kept with the configuration; the spin does not read it.
  float spinTimeScatterAnticipation = 0.5f;
  // The time of one step while spinning, and the divisor that turns a spin time into steps.
  float spinningSpeed = 0.033f;
  float easeOutTime = 0.5f;
  engine::Ease reelEase = engine::Ease::OutElastic;
  // Unset means the machine's own transform.
  engine::Ref<engine::Transform> reelCenter;
  bool usePool = true;
  std::vector<engine::Ref<engine::SceneObject>> symbolBgPrefabs;
  std::vector<engine::Ref<engine::SceneObject>> symbolPrefabs;
  std::vector<SlotSymbolInfo> symbolInfo;
  // Becomes `numberOfReels` at creation when 0; not read afterwards.
  int displayLineBoxes = 0;
  engine::Ref<engine::SceneObject> lineboxPrefab;
  std::vector<engine::Ref<engine::SceneObject>> winboxPrefabs;
  std::vector<FrequencyWrapper> reelFrequencies;
  // Its length is the number of symbols that take part in drawing.
  std::vector<int> symbolFrequencies;
  std::vector<std::string> symbolSetNames;
  dUruz::SaveEditor edsave;
  // In ascending order of value.
  std::vector<dUruz::BetsWrapper> betsPerLine;
  std::vector<SetsWrapper> symbolSets;
  std::vector<PaysWrapper> setPays;
  // Line n is shown to the player as n + 1.
  std::vector<LinesWrapper> lines;
};
