#pragma once

#include <span>
#include <vector>

#include "engine/core/static_reset.h"

namespace engine {

// A connected output. The first is the main display: always active, and as large as the one
// screen size (Screen). The others are 1920 × 1080 and show what cameras target them once
// activated. Each runtime starts with the main display alone.
class Display {
 public:
  int systemWidth() const;
  int systemHeight() const;

  bool active() const { return active_; }
  void Activate() { active_ = true; }

  static std::span<Display> displays() { return displays_.get(); }
  static Display& main() { return displays_.get().front(); }
  // How many outputs the machine has (at least one); tests widen it to try extra displays.
  static void SetConnectedCount(int count);

 private:
  explicit Display(bool active) : active_(active) {}
  static std::vector<Display> Connected(int count);
  bool isMain() const { return this == &main(); }

  static constexpr int kExtraWidth = 1920;
  static constexpr int kExtraHeight = 1080;

  bool active_;
  static Resettable<std::vector<Display>> displays_;
};

}  // namespace engine
