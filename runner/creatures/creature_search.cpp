/*
 * Chooses what a creature goes after next by scanning other creatures or its own TargetEditor
 * list, then storing a goal. FindEnemy, FindPrey, FindFriend and the meat eater's FindFood pass a
 * visitor to AnyCreatureWithin, which stops at the first creature the visitor accepts, so list
 * order decides and not distance. Most outcomes go through SetGoal, while fleeing sets the fields
 * itself and lets FindPath pick the way. FindEnemy and FindCustomTarget look around only while
 * statusTicked_ is set, which ties them to the needs tick of the status pass.
 */
#include <algorithm>

#include "runner/creatures/creature.h"
#include "runner/creatures/creature_goals.h"
#include "runner/creatures/manager.h"

namespace goals = creature_goals;

namespace {

constexpr int kFightSteps = 1000;
// Own needs below this make a creature join a friend that eats or drinks.
constexpr float kJoinNeed = 75.0f;

// Both tests count: a creature whose Health is spent is dead here even while IsDead is still
// false.
bool Alive(const Creature& creature) { return !creature.IsDead && creature.Health > 0.0f; }

// CanFly is required, so a walker in mid-jump still counts as being on land.
bool InTheAir(const Creature& creature) {
  return creature.CanFly && !creature.IsOnGround && !creature.IsInWater && !creature.IsOnWater;
}

enum class Medium { Land, Water, Air };

// Water is tested first. A creature on the surface but not in the water comes out as Land, because
// InTheAir rules out IsOnWater.
Medium MediumOf(const Creature& creature) {
  if (creature.IsInWater) return Medium::Water;
  return InTheAir(creature) ? Medium::Air : Medium::Land;
}

bool Targets(const Creature& hunter, const Creature& victim) {
  return hunter.targetObject == engine::Ref<engine::SceneObject>(victim.sceneObject());
}

}  // namespace

// Asks whether this creature can get to where the other one is now, so the answer changes as the
// other takes off or dives. A flier also reaches land when it cannot walk.
bool Creature::Reaches(const Creature& other) const {
  switch (MediumOf(other)) {
    case Medium::Water:
      return CanSwim;
    case Medium::Air:
      return CanFly;
    case Medium::Land:
      return CanWalk || CanFly;
  }
  return false;
}

bool Creature::SameMedium(const Creature& other) const { return MediumOf(*this) == MediumOf(other); }

// Runs the visitor on listed creatures within range and returns true as soon as one is accepted.
// Squared lengths are compared and the limit is inclusive: with range 10, an offset of (6, 0, 8)
// gives 100, which is not above 100, so it is visited. Without a manager the result is false, the
// same as finding nobody.
template <typename Visit>
bool Creature::AnyCreatureWithin(float range, Visit&& visit) {
  if (!main) return false;
  main->searchCounts.searches += 1;
  const engine::Vector3 position = transform().position();
  const float rangeSquared = range * range;
  // By index: a visit only sets goals, but the list may grow while it runs.
  for (std::size_t i = 0; i < main->creaturesList.size(); ++i) {
    engine::SceneObject* object = main->creaturesList[i].get();
    if (object == nullptr || object == &sceneObject()) continue;
    const engine::Vector3 offset = object->transform().position() - position;
    if (glm::dot(offset, offset) > rangeSquared) continue;
    Creature* other = main->ListedCreature(i);
    if (other != nullptr && visit(*other)) return true;
  }
  return false;
}

// Leaves a creature that already flees, fights or hunts alone, so a running encounter is not
// replaced by a new one. A visitor that returns false passes the search on to the next creature in
// range.
bool Creature::FindEnemy() {
  if (!statusTicked_ || behavior == goals::kToFlee || behavior == goals::kBattle || behavior == goals::kToTarget ||
      goals::Hunts(behavior)) {
    return false;
  }
  // targetObject has to be set before FindPath(true), which reads it to tell a flight from plain
  // roaming. The path result is ignored, so the creature stays in flight even when no clear way
  // was found.
  const auto flee = [this](Creature& threat) {
    behavior = goals::kToFlee;
    behaviorCount = kFightSteps;
    targetObject = threat.sceneObject();
    FindPath(true);
    return true;
  };
  const auto battle = [this](Creature& enemy) {
    SetGoal(goals::kBattle, enemy);
    behaviorCount = kFightSteps;
    return true;
  };
  return AnyCreatureWithin(enemyMaxRange, [&](Creature& other) {
    if (!Alive(other)) return false;
    const float mine = boxscale.z;
    const float theirs = other.boxscale.z;
    // Between two meat eaters, one of the same species matters only if it targets this creature.
    // Size then decides: against a length of 1.5, a creature of 1.0 flees and one of 1.2 fights.
    if (!Herbivorous && !other.Herbivorous && goals::Fights(other.behavior)) {
      if (other.species == species && !Targets(other, *this)) return false;
      return mine <= theirs / 1.5f ? flee(other) : battle(other);
    }
    if (!Herbivorous && other.Herbivorous) {
      return other.behavior == goals::kBattle && Targets(other, *this) && theirs / 3.0f < mine && flee(other);
    }
    if (Herbivorous && !other.Herbivorous &&
        (goals::Hunts(other.behavior) || (other.behavior == goals::kBattle && Targets(other, *this)))) {
      // A plant eater stands its ground only when it is itself the target, can attack, has more
      // than 25 Health and is over a third of the other's length. Against 2.4 the bar is 0.8.
      if (CanAttack && mine > theirs / 3.0f && Health > 25.0f && Targets(other, *this)) return battle(other);
      return other.behavior != goals::kToFlee && flee(other);
    }
    return false;
  });
}

// Between ticks this returns true without touching the goal, so a true result does not prove that
// an entry was picked just now. On a tick, the first entry that yields a goal wins.
bool Creature::FindCustomTarget() {
  if (!statusTicked_) return true;
  if (main) main->searchCounts.searches += 1;
  // Entries whose object is gone are dropped first, since the loop dereferences _Object without a
  // check.
  std::erase_if(TargetEditor, [](const _TargetEditor& entry) { return !entry._Object; });
  const engine::Vector3 position = transform().position();
  for (const _TargetEditor& entry : TargetEditor) {
    engine::SceneObject& object = *entry._Object;
    const float distance = glm::distance(position, object.transform().position());
    // A MaxRange of 0 means no limit.
    if (entry.MaxRange != 0 && distance > static_cast<float>(entry.MaxRange)) continue;
    if (entry._TargetType == TargetType::Enemy) {
      if (CanAttack) {
        SetGoal(distance > enemyMaxRange ? goals::kToTarget : goals::kBattle, &object, object.transform().position());
        return true;
      }
      // A creature that cannot attack flees a near enemy but ignores one at enemyMaxRange or
      // beyond and tries the next entry.
      if (distance < enemyMaxRange) {
        behavior = goals::kToFlee;
        targetObject = object;
        FindPath(true);
        return true;
      }
      continue;
    }
    // An entry already within ten body lengths needs no approach: with boxscale.z at 1.5, that is
    // 15 units.
    if (distance <= 10.0f * boxscale.z) continue;
    // Going to the friend is the fallback. If the friend is a busy creature, the goal is replaced
    // below by a share in what it does.
    SetGoal(goals::kToFriend, &object, object.transform().position());
    Creature* other = object.GetComponent<Creature>().get();
    if (other == nullptr) return true;
    if (goals::Fights(other->behavior) && other->targetObject) {
      const bool hunts = goals::Hunts(other->behavior);
      SetGoal(hunts && !Herbivorous ? goals::kToHunt : goals::kBattle, other->targetObject.get(),
              other->targetPosition);
    } else if (goals::Eats(other->behavior) && Nutrition < kJoinNeed) {
      SetGoal(goals::kToFood, other->targetObject.get(), other->targetPosition);
    } else if (goals::Drinks(other->behavior) && Hydration < kJoinNeed) {
      SetGoal(goals::kToWater, nullptr, other->targetPosition);
    }
    return true;
  }
  return false;
}

// Plants are detail cells or tree hits, so their goal has a position and no object. Meat eaters
// take a dead creature they can reach.
bool Creature::FindFood() {
  if (Herbivorous) {
    engine::Vector3 found(0.0f);
    if (!FindPlantFood(found)) return false;
    SetGoal(goals::kToFood, nullptr, found);
    return true;
  }
  return AnyCreatureWithin(foodMaxRange, [this](Creature& other) {
    if (Alive(other) || !Reaches(other)) return false;
    SetGoal(goals::kToFood, other);
    return true;
  });
}

// Size limits are strict and depend on diet. A hunter with withersSize 2 takes plant eaters below
// 6, and meat eaters of another species below 3.
bool Creature::FindPrey() {
  return AnyCreatureWithin(preyMaxRange, [this](Creature& other) {
    if (!Alive(other) || !Reaches(other)) return false;
    const bool prey = other.Herbivorous ? other.withersSize < 3.0f * withersSize
                                        : other.species != species && other.withersSize < 1.5f * withersSize;
    if (!prey) return false;
    SetGoal(goals::kToHunt, other);
    return true;
  });
}

bool Creature::FindFriend() {
  const bool found = AnyCreatureWithin(friendMaxRange, [this](Creature& other) {
    if (other.species != species || !Alive(other) || !SameMedium(other)) return false;
    // Friends nearer than 25 body lengths are passed over, so a creature already close to one
    // keeps looking for a farther one.
    if (glm::distance(transform().position(), other.transform().position()) < 25.0f * boxscale.z) return false;
    // A friend that is fighting this very creature is not joined in its fight; the later branches
    // decide instead.
    if (goals::Fights(other.behavior) && other.targetObject && !Targets(other, *this)) {
      SetGoal(goals::Hunts(other.behavior) ? goals::kToHunt : goals::kBattle, other.targetObject.get(),
              other.targetPosition);
    } else if (goals::Eats(other.behavior) && Nutrition < kJoinNeed) {
      SetGoal(goals::kToFood, other.targetObject.get(), other.targetPosition);
    } else if (goals::Drinks(other.behavior) && Hydration < kJoinNeed) {
      SetGoal(goals::kToWater, nullptr, other.targetPosition);
    } else {
      SetGoal(goals::kToHerd, other);
    }
    return true;
  });
  // With no friend found, the old target is cleared, while behavior stays as it was.
  if (!found) {
    targetObject = {};
    targetPosition = engine::Vector3(0.0f);
  }
  return found;
}
