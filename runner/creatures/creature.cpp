/*
 * Prepares a creature when it starts and later changes its size, textures, health and control
 * mode. Start looks up the player or manager links, then goes through SetScale and SetMaterials,
 * so a resize by message takes the same path as the first one. SetScale refreshes values derived
 * from size, such as the extents and withers height on which later steps base their distances.
 */
#include "runner/creatures/creature.h"

#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/fx/camera.h"
#include "engine/math/numeric_conversion.h"
#include "engine/math/random.h"
#include "engine/math/scalar_math.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "runner/creatures/creature_goals.h"
#include "runner/creatures/manager.h"

namespace {

// The child at `index`, or none.
engine::Transform* ChildOf(engine::Transform* parent, int index = 0) {
  // A null parent is accepted so that calls can be nested: a missing child simply gives no
  // grandchild.
  if (parent == nullptr || parent->childCount() <= index) return nullptr;
  return &parent->GetChild(index);
}

}  // namespace

void Creature::RegisterMembers(engine::MemberTable& table) { table.RegisterMessage("SetScale", &Creature::SetScale); }

void Creature::Start() {
  if (useAI) {
    anchor_ = transform().parent();
  } else {
    playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
    if (playerManager && playerManager->playerInfo) {
      playerManager->playerInfo->maxHealth = engine::FloatToInt(Health);
    }
  }
  if (engine::Ref<engine::Camera> camera = engine::Camera::main()) main = camera->sceneObject().GetComponent<Manager>();
  if (!main) engine::Log::Error("{} finds no creature Manager on the main camera", sceneObject().name());
  // Only x is read and SetScale writes it to all three axes, so unequal template axes become
  // uniform here.
  SetScale(transform().localScale().x);
  SetMaterials(static_cast<int>(bodyTexture), static_cast<int>(eyesTexture));
  // Spreads the creatures' ticks; every one above loopTick makes the first tick come at once.
  loop = static_cast<float>(engine::Random::Range(0, 100));
  if (engine::Transform* first = ChildOf(&transform())) species = first->sceneObject().name();
}

void Creature::SetAI(bool UseAI) {
  useAI = UseAI;
  if (UseAI) return;
  // A zero position means no goal, so a later return to useAI starts with a fresh choice.
  targetObject = {};
  targetPosition = engine::Vector3(0.0f);
  collisionObject = {};
  behaviorCount = 0;
}

void Creature::SetMaterials(int bodyindex, int eyesindex) {
  bodyTexture = static_cast<Skin>(bodyindex);
  eyesTexture = static_cast<Eyes>(eyesindex);
  for (const engine::Ref<engine::SkinnedMeshRenderer>& renderer : rend) {
    if (!renderer) continue;
    const std::vector<engine::MaterialPtr>& materials = renderer->materials();
    if (!materials.empty() && bodyindex >= 0 && static_cast<std::size_t>(bodyindex) < skin.size()) {
      materials[0]->SetMainTexture(skin[static_cast<std::size_t>(bodyindex)]);
    }
    if (materials.size() > 1 && eyesindex >= 0 && static_cast<std::size_t>(eyesindex) < eyes.size()) {
      materials[1]->SetMainTexture(eyes[static_cast<std::size_t>(eyesindex)]);
    }
  }
}

void Creature::SetScale(float resize) {
  size = resize;
  transform().SetLocalScale(engine::Vector3(resize));
  if (body) body->SetMass(size * BaseMass);
  // The withers are the first child of the first child, measured after the new scale is set so
  // that the distance fits the new size.
  engine::Transform* withers = ChildOf(ChildOf(&transform()));
  withersSize = withers != nullptr ? glm::distance(transform().position(), withers->position()) : 0.0f;
  boxscale = !rend.empty() && rend[0] ? rend[0]->bounds().extents : engine::Vector3(0.0f);
  // Size 0.4 gives ranges of 150 for the voice and 90 for the body; from size 1 upward they stay
  // at 300 and 150.
  const float hearing = engine::Clamp01(size);
  if (!source.empty() && source[0]) source[0]->maxDistance = 50.0f + 250.0f * hearing;
  if (source.size() > 1 && source[1]) source[1]->maxDistance = 50.0f + 100.0f * hearing;
}

float Creature::Damage(float amount, float clampMin, float clampMax) {
  if (isInvincible) return Health;
  // A negative amount heals, up to clampMax. With Health 30, a hit of 50 and limits 0 to 100, the
  // result is 0 and onDeath is raised, as it is again by each further hit that leaves Health at 0.
  Health = engine::Clamp(Health - amount, clampMin, clampMax);
  if (Health <= 0.0f) onDeath.Invoke();
  return Health;
}

void Creature::GetUserInputs(int, int, int, int, int, int, int, int) {}

void Creature::Attack() {
  behaviorCount = 500;
  behavior = creature_goals::kHunt;
  if (anm) anm->SetBool("Attack", true);
}

void Creature::OnCollisionExit(const engine::Collision&) { collisionObject = {}; }
