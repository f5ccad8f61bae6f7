#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class SlotCredits;
class SlotWins;
class SlotCompute;
class SlotLines;

// The machine's states. Nothing enters `dirty`; it is kept with the stored values.
enum class SlotState { ready = 0, spinning = 1, snapping = 2, playingwins = 3, dirty = 4 };
// "ready", "spinning", ...
std::string SlotStateName(SlotState state);

// How a symbol set matches: `normal` counts consecutive matches along a payline from the first
// reel, `scatter` counts hits anywhere in the evaluated window (paid apart from the lines), and
// `anywhere` counts matches on any reels of a payline.
enum class SetsType { normal = 0, scatter = 1, anywhere = 2 };

// A chain member's place; a chain is built from its `Bottom` member upwards.
enum class LinkPosition { Top = 0, Mid = 1, Bottom = 2 };

enum class PlayingWinsState { starting = 0, playing = 1, between = 2, suspended = 3 };

// Properties of one symbol index.
struct SlotSymbolInfo {
  // Authoring list of the chain's members; not read at run time.
  std::vector<engine::Ref<engine::SceneObject>> linkedSymbol;
  // The symbol may be drawn at random.
  bool active = true;
  // For a chain member that is not the top: the index of the next member above; 0 or less ends
  // the chain.
  int link = 0;
  std::string linkName;
  bool linked = false;
  LinkPosition linkPosition = LinkPosition::Top;
  // Stands in for any member of a set that allows wilds.
  bool isWild = false;
  // When positive: the most copies on one reel's list at once.
  int clampPerReel = 0;
  // When positive, with a positive `clampPerReel`: the most copies on all reels together.
  int clampTotal = 0;
  // Authoring copy of the index; not read at run time.
  int symbolIndex = 0;
  // The weight comes from `Slot::reelFrequencies` for each reel.
  bool perReelFrequency = false;
};

// One symbol's weight per reel: entry k for the reel numbered k + 1.
struct FrequencyWrapper {
  FrequencyWrapper() = default;
  explicit FrequencyWrapper(int numberOfReels) : freq(static_cast<std::size_t>(std::max(numberOfReels, 0)), 1) {}

  std::vector<int> freq;
};

struct SetsWrapper {
  SetsType typeofSet = SetsType::normal;
  // The member symbol indices; with `explicitOrder`, entry k is the symbol required on reel key k.
  std::vector<int> symbols;
  // The set's hits in the current spin (scatter sets); cleared at every spin start.
  int scatterCount = 0;
  bool allowWilds = true;
  bool explicitOrder = false;
};

// Clips are held for the game's hooks; the machine does not play them.
struct PaysWrapper {
  // Entry k pays k + 1 matches, in credits per credit of bet per line.
  std::vector<int> pays;
  // Entry k: after k + 1 hits of this scatter set the following reels anticipate.
  std::vector<bool> anticipate;
  std::string paySound;
  std::string anticipationSound;
};

// Entry k is the payline's row on reel key k.
struct LinesWrapper {
  std::vector<int> positions;
};

namespace dUruz {

struct BetsWrapper {
  // Credits per line.
  int value = 0;
  // The bet is enabled and offered when the bet is stepped.
  bool canBet = false;
};

// Authoring state of the return calculator, kept with the machine; nothing at run time reads it.
struct SaveEditor {
  bool autoCompute = false;
  float returnPercent = 0.0f;
  int returnTotalWon = 0;
  int returnTotalBet = 0;
  std::string returnData;
  int returnPercentItterations = 10000;
  bool showBasicSettingsPanel = false;
  bool showSymbolSetupPanel = false;
  bool symbolDeclarations = false;
  bool showOccurences = false;
  bool showSymbolSetsPanel = false;
  bool showLinesSetupPanel = false;
  bool showReturnPanel = false;
  bool showNotificationsPanel = true;
};

}  // namespace dUruz

// The companion components found on the machine's object when it is created.
struct SlotComponents {
  engine::Ref<SlotCredits> credits;
  engine::Ref<SlotWins> wins;
  engine::Ref<SlotCompute> compute;
  engine::Ref<SlotLines> lines;
};

// One paying line or scatter set of a spin; shared by the evaluation, the display and the hooks.
struct SlotWinData {
  explicit SlotWinData(int line) : lineNumber(line) {}

  // Sets the pay and the plain win text: matches, the set's name, " pays " and the pay with
  // thousands separators.
  void setPaid(int pay);

  // 0-based payline; -1 for a scatter win.
  int lineNumber;
  int paid = 0;
  int matches = 0;
  SetsType setType = SetsType::normal;
  int setIndex = 0;
  std::string setName;
  std::string readout;
  // In reel order for line wins, in reel-then-row order for scatter wins.
  std::vector<engine::Ref<engine::SceneObject>> symbols;
};
using SlotWinDataPtr = std::shared_ptr<SlotWinData>;

// One scatter hit found when a reel lands.
struct SlotScatterHitData {
  explicit SlotScatterHitData(int reelIndex) : reel(reelIndex) {}

  bool wasAnticipating = false;
  // 1-based reel.
  int reel;
  // The set's hit count so far this spin.
  int hits = 0;
  SetsType setType = SetsType::normal;
  int setIndex = 0;
  std::string setName;
  engine::Ref<engine::SceneObject> symbol;
};

// A spin's totals: as computed, and as the win handlers left them (what is paid).
struct SlotWinSpin {
  int totalWon = 0;
  int totalWonAdjusted = 0;
};
