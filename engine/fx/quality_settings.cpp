/*
 * Keeps the chosen quality level as an index into a fixed list of names, forced into range before
 * it is stored.
 */
#include "engine/fx/quality_settings.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

const std::vector<std::string>& QualitySettings::names() {
  // Built on the first call, so the initialiser of level_ can already count the names.
  static const std::vector<std::string> levels{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  return levels;
}

// Six names make the starting level 5.
Resettable<int> QualitySettings::level_{static_cast<int>(QualitySettings::names().size()) - 1};
Resettable<bool> QualitySettings::expensiveChangesApplied_{true};

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  const int highest = static_cast<int>(names().size()) - 1;
  const int level = std::clamp(index, 0, highest);
  if (level != index)
    Log::Warning("Quality level {} is outside 0..{}; set to {} ({})", index, highest, level,
                 names()[static_cast<std::size_t>(level)]);
  level_ = level;
  expensiveChangesApplied_ = applyExpensiveChanges;
}

}  // namespace engine
