/*
 * Eases the bar toward current health and derives the label from the eased fill, not from the
 * target, so number and bar move together.
 */
#include "action/hud/health_meter_fill.h"

#include <algorithm>

#include "action/actor_character_data.h"
#include "action/hud/player_health.h"
#include "engine/core/time.h"
#include "engine/math/numeric_conversion.h"
#include "engine/text/composite_format.h"
#include "game/ui_helpers.h"

void HealthMeterFill::Awake() {
  image = GetComponent<engine::Image>();
  pc = PlayerCharacterData();
}

void HealthMeterFill::Update() {
  if (!pc) pc = PlayerCharacterData();
  if (!pc || !image) return;
  targetFillValue = HealthFraction(*pc);
  const float step = std::clamp(animationSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  // A fill of 1.0 with a target of 0.5 and a 0.1 s frame at speed 5 has a step of 0.5, giving 0.75
  // and a label of 75%.
  image->SetFillAmount(image->fillAmount() + (targetFillValue - image->fillAmount()) * step);
  SetLabel(valueText, engine::Format("{0}%", engine::FloatToInt(image->fillAmount() * 100.0f)));
}
