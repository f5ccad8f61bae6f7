#pragma once

#include <span>
#include <vector>

#include "engine/core/static_reset.h"

namespace engine {

// A connected output. The first is the main display and is always active; the others show
// what cameras target them once activated. Each runtime starts with one 1920 × 1080 display.
class Display {
 public:
  int systemWidth = 1920;
  int systemHeight = 1080;

  bool active() const { return active_; }
  void Activate() { active_ = true; }

  static std::span<Display> displays() { return displays_.get(); }
  static Display& main() { return displays_.get().front(); }
  // How many outputs the machine has (at least one); tests widen it to try extra displays.
  static void SetConnectedCount(int count);

 private:
  explicit Display(bool active) : active_(active) {}
  static std::vector<Display> Connected(int count);

  bool active_;
  static Resettable<std::vector<Display>> displays_;
};

}  // namespace engine
