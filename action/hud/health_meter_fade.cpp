/*
 * Maps the health fraction through the gradient with no smoothing, and keeps the character in pc
 * once a lookup has found it.
 */
#include "action/hud/health_meter_fade.h"

#include "action/actor_character_data.h"
#include "action/hud/player_health.h"

void HealthMeterFade::Awake() {
  image = GetComponent<engine::Image>();
  Apply();
}

void HealthMeterFade::Update() { Apply(); }

void HealthMeterFade::Apply() {
  if (!pc) pc = PlayerCharacterData();
  if (pc && image) image->color = fadeGradient.Evaluate(HealthFraction(*pc));
}
