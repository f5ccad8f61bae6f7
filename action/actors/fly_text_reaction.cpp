/*
 * Gathers damage into a running total and shows it as floating text, with a timed gate between
 * spawns. Each typed hit adds to the total; an open gate spends the total on one text, closes, and
 * is reopened by a routine.
 */
#include "action/actors/fly_text_reaction.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/math/rotation.h"
#include "engine/text/number_format.h"

namespace KORVEX::Actors {

void IFlyText::OnAttackReceived(DamageInfo& damageInfo) {
  if (damageInfo.type == DamageType::None) return;
  pendingTotal_ += damageInfo.amount;
  // Amounts added while the gate is closed wait for the first hit after it reopens; the timer
  // itself spawns nothing.
  if (!canSpawn_) return;
  const std::string text = "-" + engine::ToText(pendingTotal_, "N0");
  canSpawn_ = false;
  pendingTotal_ = 0.0f;
  Spawn(text, damageInfo.isCritical);
  StartRoutine(AllowSpawningLater());
}

void IFlyText::Spawn(const std::string& text, bool emphasize) {
  if (!flyTextPrefab) return;
  const engine::Vector3 scatter = negateOffset_ ? -randomOffset : randomOffset;
  negateOffset_ = !negateOffset_;
  FlyText& made = engine::Instantiate(flyTextPrefab, transform().position() + offset + scatter, engine::Identity(),
                                      spawnAsChild ? engine::Ref<engine::Transform>(transform()) : nullptr);
  if (emphasize) {
    if (const auto animator = made.GetComponent<engine::Animator>()) animator->SetEnabled(true);
  }
  made.SetColor(color);
  made.SetText(text, emphasize);
}

engine::Routine IFlyText::AllowSpawningLater() {
  // At 8 texts a second the gate stays closed for 0.125 seconds.
  co_await engine::Seconds(1.0f / maxPerSecond);
  canSpawn_ = true;
}

}  // namespace KORVEX::Actors
