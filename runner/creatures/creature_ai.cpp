/*
 * Chooses and carries out the goals of an autonomous creature as a state machine. The state is
 * `behavior` together with targetObject, targetPosition and behaviorCount, and a zero
 * targetPosition means that there is no goal. AICore either chooses a goal or lets ExecuteBehavior
 * refresh the target's geometry and run one step of the current goal. Rest, water and food have a
 * travelling phase and a phase at the place, between which their steps switch. A step that answers
 * true ends the goal, and ExecuteBehavior then clears the target so that the next AICore call
 * chooses again.
 */
#include <cmath>

#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_goals.h"

namespace goals = creature_goals;

namespace {

// Steps a chosen goal may last, and a meal, a drink or a rest once it begins.
constexpr int kGoalSteps = 4000;
constexpr int kRestSteps = 5000;
constexpr int kContestSteps = 500;
// A fight ends when the rival is farther, and a flight when the threat is.
constexpr float kFightRange = 50.0f;
constexpr float kSafeDistance = 100.0f;
// The draws that weigh needs against each other: below the draw, the need is felt.
constexpr int kNeedDraw = 75;
// Lower than kNeedDraw, so tiredness is felt later: at 60, Stamina never calls for rest, while
// Hydration at 60 can still call for water.
constexpr int kTiredDraw = 50;
constexpr int kFriendChance = 5;
// A herd member that draws at most this may start a contest.
constexpr int kContestDraw = 10;

// Both tests are needed, because Damage lowers Health without touching IsDead.
bool Alive(const Creature& creature) { return !creature.IsDead && creature.Health > 0.0f; }

engine::Vector3 BodyCentre(const Creature& creature) {
  return creature.body ? creature.body->worldCenterOfMass() : creature.transform().position();
}

// The target object's creature, absent when it is gone or no creature.
Creature* CreatureOf(const engine::Ref<engine::SceneObject>& object) {
  if (!object) return nullptr;
  return object->GetComponent<Creature>().get();
}

}  // namespace

void Creature::AICore(int idle1, int idle2, int idle3, int idle4, int eat, int drink, int sleep) {
  // Choosing takes up the whole step; the new goal is first carried out on the next call.
  if (targetPosition == engine::Vector3(0.0f)) {
    ChooseGoal();
    return;
  }
  // Custom targets come first, and FindEnemy runs only when they set no goal. Either search may
  // replace the current goal just before it is carried out.
  if (TargetEditor.empty() || !FindCustomTarget()) FindEnemy();
  ExecuteBehavior(idle1, idle2, idle3, idle4, eat, drink, sleep);
}

void Creature::ChooseGoal() {
  // StepToWaypoint only counts upward, so the path is closed into a loop here.
  if (static_cast<std::size_t>(nextPath) >= PathEditor.size()) nextPath = 0;
  if (!PathEditor.empty()) {
    const _PathEditor& entry = PathEditor[static_cast<std::size_t>(nextPath)];
    // The comparison is strict, so a priority of 0 never wins, even on a draw of 0.
    if (entry._Waypoint && engine::Random::Range(0, 100) < entry._Priority) {
      SetGoal(goals::kToWaypoint, entry._Waypoint.get(), entry._Waypoint->transform().position());
      behaviorCount = kGoalSteps;
      return;
    }
  }
  bool searched = true;
  // One need at most is followed per choice, thirst first. A felt thirst whose search finds
  // nothing does not pass on to hunger; it ends in the wandering below. Hydration 30 is felt only
  // on a draw of 31 or more.
  if (CanWalk && Hydration < static_cast<float>(engine::Random::Range(0, kNeedDraw))) {
    FindWater();
  } else if (Nutrition < static_cast<float>(engine::Random::Range(0, kNeedDraw))) {
    // A meat eater looks for food that is already there before it looks for living prey.
    if (!FindFood() && !Herbivorous) FindPrey();
  } else if (!CanSwim && Stamina < static_cast<float>(engine::Random::Range(0, kTiredDraw))) {
    behavior = goals::kToRepose;
    FindPath(false);
  } else if (engine::Random::Range(0, kFriendChance) == 0) {
    FindFriend();
  } else {
    searched = false;
  }
  if (searched) behaviorCount = kGoalSteps;
  // Reached with no target both when no need was felt and when a search failed. If FindPath finds
  // nothing either, the position stays zero and the next AICore call tries again.
  if (targetPosition == engine::Vector3(0.0f)) {
    behavior = goals::kToPath;
    FindPath(false);
    behaviorCount = kGoalSteps;
  }
}

void Creature::ExecuteBehavior(int idle1, int idle2, int idle3, int idle4, int eat, int drink, int sleep) {
  if (targetPosition == engine::Vector3(0.0f)) return;
  // The draws are renewed only on a status tick and kept in between, so the animation choice does
  // not change at every fixed step.
  if (statusTicked_) {
    rndMove = engine::Random::Range(0, 100);
    int idles = 0;
    for (int idle : {idle1, idle2, idle3, idle4}) idles += idle > 0 ? 1 : 0;
    rndIdle = engine::Random::Range(0, idles + 1);
  }
  if (collisionObject) {
    const engine::Vector3 toContact = posCOL - transform().position();
    const float yaw = engine::SignedAngle(transform().forward(), toContact, engine::Vector3(0.0f, 1.0f, 0.0f));
    // Only a contact in the front half matters: a yaw of 30 degrees is kept, one of 120 becomes 0.
    avoidDelta = std::abs(yaw) > 90.0f ? 0.0f : yaw;
  }
  // Must come before StepGoal, whose steps compare the distances computed here.
  RefreshTarget();
  const bool ended = StepGoal({idle1, idle2, idle3, idle4, eat, drink, sleep});
  // The count is tested after the step, so a step that renews it keeps its goal alive. A count of
  // 1 still allows two steps: the first lowers it to 0, the second ends the goal.
  if (ended || behaviorCount <= 0) {
    targetObject = {};
    targetPosition = engine::Vector3(0.0f);
  } else {
    behaviorCount -= 1;
  }
}

void Creature::RefreshTarget() {
  // While fleeing, targetObject is the threat but targetPosition is the place to run to, so it
  // must not follow the object. Dead targets and objects that are no creatures keep the position
  // already stored.
  if (behavior != goals::kToFlee) {
    if (Creature* target = CreatureOf(targetObject); target != nullptr && Alive(*target)) {
      targetPosition = BodyCentre(*target);
    }
  }
  const engine::Vector3 position = transform().position();
  const engine::Vector3 toTarget = targetPosition - position;
  distTGT = glm::length(toTarget);
  angTGT = engine::LookRotation(toTarget);
  const engine::Vector3 flatForward(transform().forward().x, 0.0f, transform().forward().z);
  // Both vectors are flattened, so delta is a pure heading error and a target's height does not
  // affect it.
  delta = engine::SignedAngle(flatForward, engine::Vector3(toTarget.x, 0.0f, toTarget.z),
                              engine::Vector3(0.0f, 1.0f, 0.0f));
  // The distance from the body's origin to the head serves as the creature's reach. The goal steps
  // use multiples of it, so their thresholds grow with the animal.
  actionDist = glm::distance(position, HeadPosition());
}

bool Creature::Stop() {
  anmStop();
  return true;
}

void Creature::SetGoal(std::string_view goal, engine::SceneObject* object, engine::Vector3 position) {
  behavior = goal;
  targetObject = object != nullptr ? engine::Ref<engine::SceneObject>(*object) : engine::Ref<engine::SceneObject>();
  targetPosition = position;
}

void Creature::SetGoal(std::string_view goal, Creature& other) {
  // Uses the same point as RefreshTarget, so the target does not jump on the next step.
  SetGoal(goal, &other.sceneObject(), BodyCentre(other));
}

// The order of the tests matters. Goals that may have only a position, such as a path, water or
// plants, are handled before the check that ends a goal without a target object.
bool Creature::StepGoal(const Animations& values) {
  Creature* target = CreatureOf(targetObject);
  if (behavior == goals::kToWaypoint) return StepToWaypoint(values);
  if (behavior == goals::kToPath) {
    if (FliesHigh()) return true;
    // A flier with a half length of 1.5 counts as arrived at 6; a walker with a reach of 2 does so
    // at 4.
    const bool far = CanFly ? distTGT > 4.0f * boxscale.z : distTGT > 2.0f * actionDist;
    if (!far) return Stop();
    Walk(values);
    return false;
  }
  if (behavior == goals::kToRepose || behavior == goals::kRepose) return StepRest(values);
  if (behavior == goals::kToWater || behavior == goals::kWater) return StepWater(values);
  if (behavior == goals::kToFood || behavior == goals::kFood) return StepFood(values, target);
  if (!targetObject) return Stop();
  if (behavior == goals::kToFlee) {
    // Measured to the threat itself, since distTGT is the distance to the escape point.
    if (glm::distance(transform().position(), targetObject->transform().position()) >= kSafeDistance) return Stop();
    AnmRun(rndMove);
    return false;
  }
  if (behavior == goals::kToTarget || behavior == goals::kToFriend) return StepApproach(values);
  // An enemy set in the scene may be any object: the creature goes up to it.
  if (target == nullptr) return behavior == goals::kBattle ? StepApproach(values) : Stop();
  if (behavior == goals::kToHunt || behavior == goals::kHunt) return StepHunt(*target);
  if (behavior == goals::kBattle || behavior == goals::kContest) return StepBattle(values, *target);
  if (behavior == goals::kToHerd) return StepHerd(values, *target);
  return Stop();
}

bool Creature::StepToWaypoint(const Animations& values) {
  if (!targetObject || PathEditor.empty()) return Stop();
  // The entry is looked up again on each step, so nextPath must not change while its waypoint is
  // the goal.
  const _PathEditor& entry = PathEditor[static_cast<std::size_t>(nextPath) % PathEditor.size()];
  if (distTGT > 3.0f * actionDist) {
    if (entry._PathType == PathType::Run) {
      AnmRun(rndMove);
    } else {
      Walk(values);
    }
    return false;
  }
  // The creature stays at the waypoint until the need is full, and only then does nextPath
  // advance. If behaviorCount runs out first, the same waypoint is up again at the next choice.
  if (entry._TargetAction == TargetAction::Sleep && Stamina < 100.0f) {
    AnmSleep(values.sleep);
  } else if (entry._TargetAction == TargetAction::Eat && Nutrition < 100.0f) {
    AnmEat(rndMove, values.eat, rndIdle, values.idle1, values.idle2, values.idle3, values.idle4);
  } else if (entry._TargetAction == TargetAction::Drink && Hydration < 100.0f) {
    AnmDrink(values.drink);
  } else {
    nextPath += 1;
    return Stop();
  }
  return false;
}

bool Creature::StepRest(const Animations& values) {
  if (Stamina >= 100.0f) return Stop();
  if (behavior == goals::kRepose) {
    AnmSleep(values.sleep);
    return false;
  }
  if (CanFly && distTGT > 5.0f * boxscale.z) {
    AnmRun(rndMove);
  } else if (!CanFly && distTGT > boxscale.z) {
    Walk(values);
  } else {
    anmStop();
    behavior = goals::kRepose;
    // The rest gets a fresh count instead of what the journey left over.
    behaviorCount = kRestSteps;
  }
  return false;
}

bool Creature::StepWater(const Animations& values) {
  if (Hydration >= 100.0f || IsInWater) return Stop();
  const bool onShore = IsOnGround && IsOnWater;
  if (behavior == goals::kWater) {
    if (onShore) {
      AnmDrink(values.drink);
    } else {
      // Leaving the shore returns to travelling without renewing the count, so the drink's
      // remaining steps also limit the way back.
      behavior = goals::kToWater;
    }
    return false;
  }
  // Arrival is judged by the ground and water flags, not by distance; near the target a flier
  // changes from running to walking until both are set.
  if (!onShore) {
    if (CanFly && distTGT > actionDist) {
      AnmRun(rndMove);
    } else {
      Walk(values);
    }
    return false;
  }
  // A swimmer does not drink here: its goal turns into wandering, with the count it has left.
  if (CanSwim) {
    behavior = goals::kToPath;
    FindPath(false);
    return false;
  }
  anmStop();
  behavior = goals::kWater;
  behaviorCount = kRestSteps;
  return false;
}

bool Creature::StepFood(const Animations& values, Creature* carcass) {
  if (Nutrition >= 100.0f) return Stop();
  // A meat eater needs a dead creature it can reach; a herbivore's target may be a bare position,
  // so it skips this test.
  if (!Herbivorous && (carcass == nullptr || Alive(*carcass) || !Reaches(*carcass))) return Stop();
  const float reach = Herbivorous ? actionDist : 1.25f * actionDist;
  // Contact counts as near because distTGT runs to the carcass's last known centre, which a large
  // body can keep out of reach. With a reach of 2, the limit is otherwise 2.5.
  const bool touching = !Herbivorous && collisionObject && collisionObject == targetObject;
  const bool near = distTGT <= reach || touching;
  if (behavior == goals::kFood) {
    if (near) {
      AnmEat(rndMove, values.eat, rndIdle, values.idle1, values.idle2, values.idle3, values.idle4);
    } else {
      behavior = goals::kToFood;
    }
    return false;
  }
  if (near) {
    anmStop();
    behavior = goals::kFood;
    behaviorCount = kRestSteps;
  } else if (CanFly && distTGT > 4.0f * actionDist) {
    AnmRun(rndMove);
  } else {
    Walk(values);
  }
  return false;
}

bool Creature::StepHunt(Creature& prey) {
  if (!Reaches(prey)) return Stop();
  if (!Alive(prey)) {
    SetGoal(goals::kToFood, prey);
    return false;
  }
  // The prey must be in a fighting goal, aim at this very creature and be closer than 50; prey
  // that fights somebody else is still hunted.
  const bool fightsBack = goals::Fights(prey.behavior) && prey.targetObject == engine::Ref(sceneObject()) &&
                          glm::distance(transform().position(), prey.transform().position()) < kFightRange;
  if (fightsBack) {
    behavior = goals::kBattle;
    return false;
  }
  // With a reach of 2 the attack starts at 3. Prey that gets farther away turns the goal back into
  // a chase, so the two hunting goals can alternate.
  if (distTGT > 1.5f * actionDist) {
    behavior = goals::kToHunt;
    AnmRun(rndMove);
    return false;
  }
  behavior = goals::kHunt;
  AnmHunt(rndMove, prey);
  return false;
}

bool Creature::StepBattle(const Animations& values, Creature& enemy) {
  const bool tooFar = glm::distance(transform().position(), enemy.transform().position()) > kFightRange;
  // A contest ignores the rival's health and ends only by distance, by water or when its count
  // runs out.
  if (behavior == goals::kContest) {
    if (tooFar || IsInWater) return Stop();
    AnmBattle(rndMove, values.idle1, values.idle2, values.idle3, values.idle4, enemy);
    return false;
  }
  if (tooFar || !Reaches(enemy)) return Stop();
  const bool flees = enemy.behavior == goals::kToFlee;
  // A herbivore has no use for a beaten enemy and ends the goal; a meat eater goes on to eat it or
  // chase it.
  if (Herbivorous && (flees || !Alive(enemy))) return Stop();
  if (!Alive(enemy)) {
    SetGoal(goals::kToFood, enemy);
  } else if (flees) {
    // Only the goal's name changes, so the target and the remaining count carry over to the hunt.
    behavior = goals::kToHunt;
  } else {
    AnmBattle(rndMove, values.idle1, values.idle2, values.idle3, values.idle4, enemy);
  }
  return false;
}

bool Creature::StepHerd(const Animations& values, Creature& friendCreature) {
  if (!Alive(friendCreature) || !Reaches(friendCreature)) return Stop();
  if (CanFly && distTGT > 10.0f * actionDist) {
    AnmRun(rndMove);
    return false;
  }
  if (distTGT > 3.0f * actionDist) {
    Walk(values);
    return false;
  }
  if (friendCreature.behavior == goals::kContest) {
    AnmRun(rndMove);
    return false;
  }
  const auto spars = [](const Creature& c) { return c.CanWalk && c.CanAttack && !c.CanTailAttack; };
  // Both animals must be herding and able to spar, and the draw must be 10 or less. The goal is
  // written to both sides, so each targets the other and their counts start equal.
  if (friendCreature.behavior == goals::kToHerd && spars(*this) && spars(friendCreature) && rndMove <= kContestDraw) {
    SetGoal(goals::kContest, friendCreature);
    friendCreature.SetGoal(goals::kContest, *this);
    behaviorCount = friendCreature.behaviorCount = kContestSteps;
    return false;
  }
  // Arriving without a contest completes the goal, so sparring is considered once per approach.
  return Stop();
}

bool Creature::StepApproach(const Animations& values) {
  // With a reach of 2, a walker runs beyond 8, walks down to 4 and stops there. A flier runs all
  // the way to 4, so the walking branch never applies to it.
  if (distTGT > 4.0f * actionDist || (CanFly && distTGT > 2.0f * actionDist)) {
    AnmRun(rndMove);
  } else if (distTGT > 2.0f * actionDist) {
    Walk(values);
  } else {
    return Stop();
  }
  return false;
}
