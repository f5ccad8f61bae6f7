/*
 * Keeps an object's health and its optional bar in step. Hits come over a shared channel, so the
 * handler first picks out those meant for this receiver and then changes the health. Update reads
 * the health afresh each frame, so the bar needs no notice of a change.
 */
#include "action/damage_receiver.h"

#include <algorithm>

#include "action/damage_info.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/math/numeric_conversion.h"
#include "foundation/events/game_events.h"
#include "game/managers/game_manager.h"
#include "game/scene_utils/camera_components.h"

namespace SolvaneGames {

using Events::GameEvents;

// Replaces any maxHealth set beforehand, so the starting health counts as a full bar.
void DamageReceiver::Awake() { maxHealth = health; }

void DamageReceiver::OnEnable() {
  dead_ = false;
  GameEvents::Gameplay::damageDealt.Add(*this, &DamageReceiver::OnDamageDealt);
}

void DamageReceiver::OnDisable() {
  dead_ = false;
  GameEvents::Gameplay::damageDealt.Remove(*this, &DamageReceiver::OnDamageDealt);
}

void DamageReceiver::Start() {
  gameManager_ = engine::FindObjectOfType<Managers::GameManager>();
  if (healthBarPrefab) CreateHealthBar();
}

void DamageReceiver::CreateHealthBar() {
  engine::SceneObject& bar = engine::Instantiate(healthBarPrefab, transform());
  bar.transform().SetLocalPosition(bar.transform().localPosition() + healthBarOffset);
  healthBar_ = bar;
  const auto accessor = bar.GetComponentInChildren<ImageAccessor>(true);
  if (accessor && accessor->image) {
    healthMeterImage_ = accessor->image;
    healthMeterImage_->color = healthBarColor;
  }
}

void DamageReceiver::Update() {
  if (!healthBar_) return;
  healthBar_->SetActive(health != maxHealth || alwaysDisplayHealthbar);
  if (healthMeterImage_) {
    // A health of 25 out of 100 fills 0.25; a maximum of 0 shows an empty bar instead of dividing
    // by zero.
    healthMeterImage_->SetFillAmount(maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f);
  }
}

void DamageReceiver::OnDamageDealt(engine::Ref<DamageReceiver> receiver, DamageInfo& damage) {
  if (receiver.get() != this || (damage.amount < 0 && isInvincible)) return;
  // Saturates because a wrapped sum could turn a huge hit into positive health. With 30 left, an
  // amount of -50 gives -20 and takes the death branch.
  health = engine::SaturatingAdd(health, damage.amount);
  if (health <= 0 && !dead_) {
    // The fatal hit is kept as it landed: a death leaves the health below 0.
    dead_ = true;
    GameEvents::Player::playerKilled.Raise();
    return;
  }
  // Healing stops at the maximum: 90 plus 30 becomes 100, not 120.
  health = std::min(health, maxHealth);
}

}  // namespace SolvaneGames
