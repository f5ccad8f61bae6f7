/*
 * Polls the bar every frame rather than listening for damage, so a fill of 0.75 gives an alpha of
 * 0.25.
 */
#include "action/health_spatter.h"

namespace SolvaneGames {

void HealthSpatter::Update() {
  if (!SpatterImage || !HealthValue) return;
  SpatterImage->color.a = 1.0f - HealthValue->fillAmount();
}

}  // namespace SolvaneGames
