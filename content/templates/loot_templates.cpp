/*
 * Builds the two loot templates, each a physical body with a child that does the collecting.
 * CreateLootTemplates makes a buff for each and hands it to BuildLoot, which stores it in the
 * pickup component. Both buffs refer to the one buff meter template, so that template must be in
 * place before this code runs.
 */
#include "content/templates/loot_templates.h"

#include <memory>
#include <string>

#include "action/buff_data.h"
#include "action/pickup_item.h"
#include "content/scenes/sound_channels.h"
#include "content/scenes/ui_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instantiate.h"
#include "engine/core/layer_mask.h"
#include "engine/fx/renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "foundation/pooling/despawn_timer.h"

namespace content {
namespace {

using ui::Child;

// Health and shield buffs share the duration and the messages; they differ in type, name and value
// per tick.
std::shared_ptr<BuffData> LootBuff(BuffTypes type, int valuePerTick, const std::string& name,
                                   const engine::Ref<engine::SceneObject>& meter) {
  auto buff = std::make_shared<BuffData>();
  buff->name = name;
  buff->buffType = type;
  buff->duration = 10;
  buff->valuePerTick = valuePerTick;
  // The {0} stays in the text as a slot to be filled when the message is made.
  buff->pickupMessage = "{0} collected";
  buff->pickupFailMessage = "{0} refused";
  buff->buffMeterPrefab = meter;
  return buff;
}

// Thrown by the loot spawners, it comes to rest on the floor; back to its pool when collected, or
// after a minute. It lies out of the way of rays, so it never blocks a fighter's sight or a shot.
void BuildLoot(engine::SceneObject& root, const std::string& name, std::shared_ptr<BuffData> buff) {
  const int ignoreRaycast = engine::LayerMask::NameToLayer("Ignore Raycast");
  // The layer is set on the root and again on the child, which doesn't exist yet at this point.
  root.SetLayer(ignoreRaycast);
  root.AddComponent<engine::Rigidbody>();
  // This solid box is what lets the body rest on the floor, while the child's sphere is a trigger
  // and detects touch without pushing anything.
  root.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(0.3f));
  root.AddComponent<KORVEX::ObjectPooling::DespawnTimer>(60.0f);
  engine::SceneObject& item = Child(root, "Pickup");
  item.SetLayer(ignoreRaycast);
  RouteTo(item.AddComponent<engine::AudioSource>(), SoundChannel::Action);
  item.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
  item.AddComponent<engine::MeshRenderer>();
  auto& pickup = item.AddComponent<PickupItem>();
  pickup.powerupName = name;
  // The buff is moved in, so the pickup takes over this function's share of it.
  pickup.buffData = std::move(buff);
  pickup.motion.rotationSpeed = {0.0f, 90.0f, 0.0f};
  pickup.pickupSound = std::make_shared<engine::AudioClip>("PickupChime", 0.4f);
}

}  // namespace

void CreateLootTemplates(ActionTemplates& templates) {
  // Copied to a local so that the lambdas hold the meter by value and don't depend on the caller's
  // struct.
  const engine::Ref<engine::SceneObject> meter = templates.buffMeter;
  templates.healthLoot = engine::CreateTemplate("HealthLoot", [meter](engine::SceneObject& root) {
    // The item and its buff carry different names: "Medkit" names the pickup, "Regeneration" the
    // effect. The buff is created inside the builder, so each run gets its own.
    BuildLoot(root, "Medkit", LootBuff(BuffTypes::HEALTH, 5, "Regeneration", meter));
  });
  templates.shieldLoot = engine::CreateTemplate("ShieldLoot", [meter](engine::SceneObject& root) {
    BuildLoot(root, "Shield", LootBuff(BuffTypes::SHIELD, 2, "Shielding", meter));
  });
}

}  // namespace content
