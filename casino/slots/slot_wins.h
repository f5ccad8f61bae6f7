#pragma once

#include <vector>

#include "casino/slots/slot_records.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class Slot;

// The machine's win display: while the machine plays its wins it shows them one after the other,
// in a loop, each for `showWinTime` with a box over every symbol that made it and a line box on
// the line's other reels, then a pause of `delayBetweenShowingWins`. Runs on scaled game time.
class SlotWins : public engine::Behaviour {
  ENGINE_COMPONENT(SlotWins)

 public:
  float showWinTime = 2.0f;
  float delayBetweenShowingWins = 0.25f;
  // The win on show, or last shown; none after a reset.
  SlotWinDataPtr currentWin;
  PlayingWinsState playingstate = PlayingWinsState::starting;
  std::vector<engine::Ref<engine::SceneObject>> winboxes;
  std::vector<engine::Ref<engine::SceneObject>> lineboxes;
  float winTimeout = 0.0f;
  // Position in the machine's computed wins of the win on show.
  int winLineOffset = -1;
  // Completed loops over all wins.
  int winDisplayCount = 0;
  bool cycled = false;
  engine::Ref<Slot> slot;
  // Holds the cycle once the win on show has ended.
  bool pause = false;

  void Start() override;
  void Update() override;

  // Takes every win off the display and starts the cycle over; hides the paylines.
  void reset();
  bool isBetweenWins() const { return playingstate == PlayingWinsState::between; }
  void pauseWins() { pause = true; }
  void resumeWins() { pause = false; }
  void releaseWinBoxes();
  void releaseLineBoxes();

 private:
  // The position of the next win to show, -1 when there is none; starting over counts a loop.
  int findNextWin();
  void showNextWin();
  void addWinBox(const engine::Ref<engine::SceneObject>& symbol);
  void addLineBox(int reelKey);
};
