#include "content/templates/combat_templates.h"

#include <string>

#include "action/life_time.h"
#include "action/player_buff_meter.h"
#include "action/projectile.h"
#include "content/scenes/ui_kit.h"
#include "foundation/kit/ranged_value.h"
#include "engine/anim/animator.h"
#include "engine/core/instantiate.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/trail_renderer.h"
#include "engine/ui/image.h"
#include "foundation/timers/target_marker.h"

namespace content {
namespace {

using ui::Child;

// The inner ring shows the drawn colour; the outer one marks a full lock.
void BuildReticle(engine::SceneObject& root) {
  engine::SceneObject& inner = Child(root, "Inner");
  inner.AddComponent<engine::SpriteRenderer>().sprite = "ReticleInner";
  engine::SceneObject& outer = Child(root, "Outer", false);
  outer.AddComponent<engine::SpriteRenderer>().sprite = "ReticleOuter";
  outer.AddComponent<engine::Animator>();
  auto& marker = root.AddComponent<TargetMarker>();
  marker.innerMarker = inner;
  marker.outerMarker = outer;
}

// A tracer that flies for `flightSeconds` and can strike the layers of `layerMask`.
void BuildShot(engine::SceneObject& root, float flightSeconds, std::int32_t layerMask, KORVEX::RangedInt damage) {
  root.AddComponent<engine::TrailRenderer>();
  auto& shot = root.AddComponent<SolvaneGames::Projectile>();
  shot.tracerSpeed = 1.0f - flightSeconds;
  shot.tracerLifetime = 0.2f;
  shot.layerMask = layerMask;
  shot.baseDamageMin = damage.min;
  shot.baseDamageMax = damage.max;
}

void BuildExplosion(engine::SceneObject& root) {
  root.AddComponent<engine::SpriteRenderer>().sprite = "Explosion";
  root.AddComponent<LifeTime>().Lifetime = 1.5f;
}

// A bar that empties with the buff's remaining time.
void BuildBuffMeter(engine::SceneObject& root) {
  auto& bar = root.AddComponent<engine::Image>();
  bar.type = engine::Image::Type::Filled;
  root.AddComponent<PlayerBuffMeter>().timeIndicator = bar;
}

}  // namespace

void CreateCombatTemplates(ActionTemplates& templates) {
  templates.targetReticle = engine::CreateTemplate("TargetReticle", &BuildReticle);
  // The player's shots only show: the gun's dealer lands the hit.
  templates.playerShot = engine::CreateTemplate("PlayerShot", [](engine::SceneObject& root) {
    BuildShot(root, 0.1f, kEnemyLayers, {10, 15});
  });
  templates.turretShot = engine::CreateTemplate("TurretShot", [](engine::SceneObject& root) {
    BuildShot(root, 0.2f, 1 << kPlayerLayer, {2, 5});
  });
  templates.explosion = engine::CreateTemplate("Explosion", &BuildExplosion);
  templates.buffMeter = engine::CreateTemplate("BuffMeter", &BuildBuffMeter);
}

}  // namespace content
