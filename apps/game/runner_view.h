#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

class Creature;
class WatchedComponents;

// Prints the runner's run as a player sees it: the lane at the start and each lane change, the
// jumps, each eaten creature by species and size with what it paid, the hearts and life-gain
// points, the checkpoints, each new goal of the creatures around the runner, the death and the
// round summary's counts. The balance is the session's own line.
class RunnerView {
 public:
  explicit RunnerView(std::FILE* out);
  ~RunnerView();
  RunnerView(const RunnerView&) = delete;
  RunnerView& operator=(const RunnerView&) = delete;

  // After each frame.
  void Observe();

 private:
  // What the run showed last; none while no runner is in the scene.
  struct Shown {
    int lane = 0;
    int hearts = 0;
    int lifeGain = 0;
    bool jumping = false;
    bool dead = false;
    bool summary = false;
    std::int32_t kills = 0;
    std::int32_t earnings = 0;
    float score = 0.0f;
  };

  void Print(std::string_view text) const;
  // Notes the creatures the runner has just eaten, which pay when they go.
  void NoteEaten(const std::vector<engine::Ref<Creature>>& creatures);
  // The goals of the creatures within reach of the runner that differ from what was shown.
  void ShowGoals(const std::vector<engine::Ref<Creature>>& creatures, const engine::Vector3& runner);

  std::FILE* out_;
  WatchedComponents& watched_;
  bool running_ = false;
  Shown shown_;
  int chanceGames_ = 0;
  std::vector<std::string> messages_;
  // The eaten creatures not yet paid for, as "species size", oldest first, and which were noted.
  std::deque<std::string> eaten_;
  std::vector<int> noted_;
  // The goal last shown per creature, by instance.
  std::map<int, std::string> goals_;
};
