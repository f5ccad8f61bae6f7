#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Prints the runner's run as a player sees it: the lane at the start and each lane change, the
// jumps, each eaten creature with what it paid, the hearts and life-gain points, the checkpoints, the death and the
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

  std::FILE* out_;
  bool running_ = false;
  Shown shown_;
  int chanceGames_ = 0;
  std::vector<std::string> messages_;
};
