#pragma once

#include <string>
#include <vector>

#include "engine/core/static_reset.h"

namespace engine {

// The named quality levels of rendering, lowest first. Each runtime starts at the highest.
class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  static int GetQualityLevel() { return level_; }
  // An index outside the levels is clamped into them, with a warning naming it. The flag says
  // whether settings whose change makes a visible hitch (anti-aliasing) change now too; headless
  // it is only kept.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  // The flag of the last SetQualityLevel (true before any).
  static bool expensiveChangesApplied() { return expensiveChangesApplied_; }

 private:
  static Resettable<int> level_;
  static Resettable<bool> expensiveChangesApplied_;
};

}  // namespace engine
