/*
 * Damage events light up one image and Update fades all of them, with the image's own colour as
 * the only record of how far a fade has come. Awake captures the full colours before any fade can
 * alter them. bloodspatter and startColor are matched by index, so reordering one alone would give
 * images the wrong colours.
 */
#include "action/hud/blood_spatter_manager.h"

#include <algorithm>

#include "action/damage_info.h"
#include "action/quarn_actor.h"
#include "action/quarn_damage_handler.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "foundation/events/actor_events.h"

namespace {

constexpr engine::Color kClear = engine::Color::Clear();
constexpr float kClearAlpha = 0.01f;

}  // namespace

void BloodSpatterManager::Awake() {
  startColor.clear();
  for (const engine::Ref<engine::Image>& image : bloodspatter) {
    // A missing image still gets an entry, which keeps the later indices aligned.
    engine::Color color = image ? image->color : kClear;
    color.a = 1.0f;
    startColor.push_back(color);
  }
  ActorEvents::damageDealt.Add(*this, &BloodSpatterManager::OnDamageDealt);
}

void BloodSpatterManager::OnDestroy() { ActorEvents::damageDealt.Remove(*this, &BloodSpatterManager::OnDamageDealt); }

void BloodSpatterManager::OnDamageDealt(SolvaneGames::DamageInfo& damage) {
  const auto& handler = damage.targetHandler;
  if (handler && handler->actor && handler->actor->isPlayerCharacter()) ShowRandomSpatter();
}

void BloodSpatterManager::ShowRandomSpatter() {
  // Both lists are public and may differ in length, so the pick is limited to indices that exist
  // in both.
  const int count = static_cast<int>(std::min(bloodspatter.size(), startColor.size()));
  if (count == 0) return;
  const auto picked = static_cast<std::size_t>(engine::Random::Range(0, count));
  if (bloodspatter[picked]) bloodspatter[picked]->color = startColor[picked];
}

void BloodSpatterManager::Update() {
  // The clamp keeps a long frame from overshooting: at the default rate a 0.02 s frame fades about
  // 6% of the way, and one above roughly 0.32 s finishes the fade.
  const float step = std::clamp(spatterFadeTime * engine::Time::deltaTime(), 0.0f, 1.0f);
  for (const engine::Ref<engine::Image>& image : bloodspatter) {
    if (!image) continue;
    // Repeated Lerp only approaches clear, so an alpha of 0.01 or less is snapped to it.
    image->color = image->color.a > kClearAlpha ? engine::Lerp(image->color, kClear, step) : kClear;
  }
}
