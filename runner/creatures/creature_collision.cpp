/*
 * Reacts to a creature touching something, and is driven by ManageCollision. It finds the creature
 * behind the collider, may start a fight between the two, then handles either a carcass being
 * eaten or a blow being received, and finally points the gaze at the other creature. Both kinds of
 * hit share lastHit as a cooldown: a new one is accepted only at zero, and RotateBone counts it
 * down. The creature running this code is the one that gets hurt, using the other's mass,
 * multiplier and attack flag.
 */
#include <numbers>
#include <optional>
#include <string_view>

#include "engine/core/instantiate.h"
#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_goals.h"
#include "runner/creatures/manager.h"

namespace {

constexpr float kBloodSeconds = 5.0f;
// Steps of the hit reaction after a bite or blow, and after a carcass is pushed by an eater.
constexpr float kHitSteps = 50.0f;
// Both step counts need to be whole numbers: RotateBone subtracts 1 per call and the tests below
// compare lastHit with exactly zero, which 25.5 would step past.
constexpr float kEatenSteps = 25.0f;
constexpr int kEncounterSteps = 500;

enum class BodyPart { Root, Jaw, Head, Other };

// Only "root" has to match in full; the others match by prefix, so "jaw0" is still a jaw. Case
// matters.
BodyPart PartNamed(std::string_view name) {
  if (name == "root") return BodyPart::Root;
  if (name.starts_with("jaw")) return BodyPart::Jaw;
  if (name.starts_with("head")) return BodyPart::Head;
  return BodyPart::Other;
}

// An absent source or clip plays nothing; a pitch, when given, is set first.
void PlayOneShot(const std::vector<engine::Ref<engine::AudioSource>>& sources, std::size_t index,
                 const engine::AudioClipPtr& clip, float volume, std::optional<float> pitch = std::nullopt) {
  if (index >= sources.size() || !sources[index] || !clip) return;
  if (pitch) sources[index]->pitch = *pitch;
  sources[index]->PlayOneShot(clip, volume);
}

// The creature that owns a touching collider: the nearest one on its object or above it, when
// that object carries the creature tag. Autonomous creatures live under an anchor, so the
// collider's top-level object is not the creature.
engine::Ref<Creature> CreatureTouching(const engine::Collision& col) {
  engine::Ref<Creature> other = col.sceneObject().GetComponentInParent<Creature>();
  if (!other || !other->sceneObject().CompareTag(Creature::kTag)) return {};
  return other;
}

}  // namespace

void Creature::SpawnBlood(engine::Vector3 position) {
  if (!main || !main->blood) return;
  engine::SceneObject& effect = engine::Instantiate(main->blood, position, engine::FromEuler(-90.0f, 0.0f, 0.0f));
  const float scale = creatureSize == CreatureSize::TINY
                          ? std::numbers::pi_v<float> / 4.0f
                          : static_cast<float>(creatureSize) * std::numbers::pi_v<float> / 2.0f;
  effect.transform().SetLocalScale(engine::Vector3(scale));
  engine::Destroy(effect, kBloodSeconds);
}

void Creature::ManageCollision(const engine::Collision& col, float, float,
                               const std::vector<engine::Ref<engine::AudioSource>>& sources,
                               const engine::AudioClipPtr& pain, const engine::AudioClipPtr& Hit_jaw,
                               const engine::AudioClipPtr& Hit_head, const engine::AudioClipPtr& Hit_tail) {
  // Without contact points the position of the touched object stands in, so blood and posCOL still
  // get a place.
  const engine::Vector3 contact = col.contactCount() > 0 ? col.contacts()[0].point : col.transform().position();
  engine::Ref<Creature> other = CreatureTouching(col);
  if (!other) {
    // Scenery is remembered as an obstacle unless it is the very thing the creature is heading
    // for.
    if (engine::Ref<engine::SceneObject>(col.sceneObject()) != targetObject) {
      collisionObject = col.sceneObject();
      posCOL = contact;
    }
    return;
  }
  collisionObject = other->sceneObject();

  // An attack made with useAI off sets goals on both sides. The same species contest each other;
  // otherwise this creature battles, and the other battles back or flees, depending on CanAttack.
  if (!useAI && OnAttack) {
    targetObject = other->sceneObject();
    other->targetObject = sceneObject();
    behaviorCount = other->behaviorCount = kEncounterSteps;
    if (species == other->species) {
      behavior = other->behavior = creature_goals::kContest;
    } else {
      behavior = creature_goals::kBattle;
      other->behavior = other->CanAttack ? creature_goals::kBattle : creature_goals::kToFlee;
    }
  }

  // A carcass being eaten is handled before ordinary blows and returns, so the eater causes blood
  // and a small shove but no pain sound, damage or change of gaze.
  if (IsDead && lastHit == 0.0f && other->IsConstrained) {
    SpawnBlood(contact);
    if (body) body->AddForce(-other->transform().forward(), engine::ForceMode::Acceleration);
    lastHit = kEatenSteps;
    return;
  }

  if (lastHit == 0.0f && other->OnAttack) {
    // Damage grows with the attacker's relative weight but stays within 10 to 100. A mass ratio of
    // 2 with both multipliers at 1 is raised to 10, while a ratio of 40 stays 40. A herbivore hit
    // anywhere but the jaw takes a tenth of that, here 4.
    const float base =
        engine::Clamp((other->BaseMass * other->DamageMultiplier) / (BaseMass * ArmorMultiplier), 10.0f, 100.0f);
    const BodyPart part = PartNamed(col.collider().sceneObject().name());
    if (part != BodyPart::Root) {
      if (body && !IsInWater) {
        const engine::Vector3 normal = col.contactCount() > 0 ? col.contacts()[0].normal : engine::Vector3(0.0f);
        const float otherMass = other->body ? other->body->mass() : 0.0f;
        // The sign decides the direction: a jaw contact pushes against the contact normal, other
        // parts along it.
        const float push = part == BodyPart::Jaw ? -0.25f : 0.25f;
        body->AddForce(normal * otherMass * push, engine::ForceMode::Acceleration);
      }
      SpawnBlood(contact);
      // Set before the death check, so a struck corpse still bleeds and starts the cooldown but
      // makes no sound and loses no health.
      lastHit = kHitSteps;
      if (IsDead) return;
      PlayOneShot(sources, 0, pain, 1.0f, engine::Random::Range(1.0f, 1.5f));
      const engine::AudioClipPtr& hit = part == BodyPart::Jaw ? Hit_jaw : part == BodyPart::Head ? Hit_head : Hit_tail;
      PlayOneShot(sources, 1, hit, engine::Random::Range(0.1f, 0.4f));
      Damage(Herbivorous && part != BodyPart::Jaw ? base / 10.0f : base, 0.0f, maxHealth);
    }
  }

  if (engine::Ref<engine::SceneObject>(other->sceneObject()) != targetObject) {
    lookTarget = other->HeadPos;
    posCOL = contact;
  }
}
