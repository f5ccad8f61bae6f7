#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_state_info.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/scene_object.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/math/vector.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class Collision;
}
namespace SolvaneGames::Managers {
class PlayerManager;
}

class Manager;

// The base of every animal of the runner mode. A species derives from it and drives it: each
// fixed step it calls StatusUpdate first, then the physics operations by its animation state;
// nothing here is virtual. Autonomous creatures (useAI) pick their own goals; a player-driven one
// mirrors its health into the player's profile. A bone, renderer, clip or audio source that the
// template leaves empty skips the step that needs it.
class Creature : public engine::Behaviour {
  ENGINE_COMPONENT(Creature)

 public:
  enum class CreatureSize { TINY = 0, SMALL = 1, MEDIUM = 2, LARGE = 3, GIANT = 4 };
  // The leg-placement solver a species uses.
  enum class IkType { None = 0, Convex = 1, Quad = 2, Flying = 3, SmBiped = 4, LgBiped = 5 };
  enum class Skin { SkinA = 0, SkinB = 1, SkinC = 2 };
  // An index into `eyes`.
  enum class Eyes {
    Type0,
    Type1,
    Type2,
    Type3,
    Type4,
    Type5,
    Type6,
    Type7,
    Type8,
    Type9,
    Type10,
    Type11,
    Type12,
    Type13,
    Type14,
    Type15
  };
  enum class PathType { Walk = 0, Run = 1 };
  enum class TargetAction { None = 0, Sleep = 1, Eat = 2, Drink = 3 };
  enum class TargetType { Enemy = 0, Friend = 1 };
  enum class Vect { forward = 0, strafe = 1, backward = 2, zero = 3 };

  // One waypoint of a guided path; a priority of 100 always wins over the creature's own goals.
  struct _PathEditor {
    engine::Ref<engine::SceneObject> _Waypoint;
    PathType _PathType = PathType::Walk;
    TargetAction _TargetAction = TargetAction::None;
    int _Priority = 0;
  };
  // An object the creature treats as enemy or friend; a range of 0 is unlimited.
  struct _TargetEditor {
    engine::Ref<engine::SceneObject> _Object;
    TargetType _TargetType = TargetType::Enemy;
    int MaxRange = 0;
  };

  static constexpr std::string_view kTag = "Creature";
  static constexpr float enemyMaxRange = 50.0f;
  static constexpr float waterMaxRange = 200.0f;
  static constexpr float foodMaxRange = 200.0f;
  static constexpr float friendMaxRange = 200.0f;
  static constexpr float preyMaxRange = 200.0f;

  // Configuration, set on the species' templates.
  bool useAI = true;
  std::vector<_PathEditor> PathEditor;
  int nextPath = 0;
  std::vector<_TargetEditor> TargetEditor;
  CreatureSize creatureSize = CreatureSize::MEDIUM;
  int creatureScore = 100;
  Skin bodyTexture = Skin::SkinA;
  Eyes eyesTexture = Eyes::Type0;
  bool isInvincible = false;
  float Health = 100.0f;
  float maxHealth = 100.0f;
  float Hydration = 100.0f;
  float Nutrition = 100.0f;
  float Stamina = 100.0f;
  float DamageMultiplier = 1.0f;
  float ArmorMultiplier = 1.0f;
  float AnimSpeed = 1.0f;
  float loopTick = 0.5f;
  engine::Vector3 laneLimits{1.0f, 0.0f, 10.0f};
  float moveSpeedModifier = 0.665f;
  bool alwaysRun = false;
  bool Herbivorous = false;
  bool CanAttack = false;
  bool CanHeadAttack = false;
  bool CanTailAttack = false;
  bool CanWalk = false;
  bool CanJump = false;
  bool CanFly = false;
  bool CanSwim = false;
  bool LowAltitude = false;
  bool CanInvertBody = false;
  float BaseMass = 1.0f;
  float Ang_T = 0.025f;
  float Crouch_Max = 0.0f;
  float Yaw_Max = 0.0f;
  float Pitch_Max = 0.0f;
  // Search settings: the spacing of the rings on which the water search looks (metres), and a
  // flier's wandering destinations, as distances in body half lengths and pitches in degrees.
  float waterRingSpacing = 10.0f;
  engine::Vector2 flierPathSizes{10.0f, 40.0f};
  engine::Vector2 flierPathPitch{-20.0f, 30.0f};
  // Raised when health reaches 0 and by species while their death plays: listeners must take
  // repeated calls.
  engine::SceneEvent<> onDeath;
  engine::Ref<engine::Rigidbody> body;
  engine::Ref<engine::Animator> anm;
  // [0] the voice, [1] the body's sounds.
  std::vector<engine::Ref<engine::AudioSource>> source;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> rend;
  // Texture names.
  std::vector<std::string> skin;
  std::vector<std::string> eyes;
  engine::Ref<engine::Transform> Head;
  engine::Ref<Manager> main;

  // State, worked on by the status tick, the behaviour and the species.
  engine::AnimatorStateInfo AnimatorStateInfo;
  bool IsActive = false;
  bool IsVisible = false;
  bool IsDead = false;
  bool IsOnGround = false;
  bool IsOnWater = false;
  bool IsInWater = false;
  bool IsConstrained = false;
  bool IsOnLevitation = false;
  bool OnAttack = false;
  bool OnJump = false;
  bool OnCrouch = false;
  bool OnReset = false;
  bool OnInvert = false;
  bool OnHeadMove = false;
  bool OnAutoLook = false;
  bool OnTailAttack = false;
  int rndX = 0;
  int rndY = 0;
  int rndMove = 0;
  int rndIdle = 0;
  float loop = 0.0f;
  std::string behavior;
  std::string species;
  engine::Ref<engine::SceneObject> targetObject;
  engine::Ref<engine::SceneObject> collisionObject;
  engine::Vector3 HeadPos{0.0f};
  engine::Vector3 posCOL{0.0f};
  // Zero means the creature has no goal.
  engine::Vector3 targetPosition{0.0f};
  engine::Vector3 lookTarget{0.0f};
  engine::Vector3 boxscale{0.0f};
  engine::Vector3 normal{0.0f, 1.0f, 0.0f};
  engine::Quaternion angTGT{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Quaternion normAng{1.0f, 0.0f, 0.0f, 0.0f};
  float currframe = 0.0f;
  float lastframe = -1.0f;
  float lastHit = 0.0f;
  float crouch = 0.0f;
  float spineX = 0.0f;
  float spineY = 0.0f;
  float headX = 0.0f;
  float headY = 0.0f;
  float pitch = 0.0f;
  float roll = 0.0f;
  float reverse = 0.0f;
  float posY = 0.0f;
  float waterY = 0.0f;
  float withersSize = 0.0f;
  float size = 1.0f;
  float speed = 0.0f;
  int behaviorCount = 0;
  float distTGT = 0.0f;
  float delta = 0.0f;
  float actionDist = 0.0f;
  float angleAdd = 0.0f;
  float avoidDelta = 0.0f;
  float avoidAdd = 0.0f;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;
  // One leg of the foot placement: its ground point and normal, its bend amounts (hip, knee,
  // ankle, in degrees, eased from call to call), its foot offset, the hip bend the ground asks
  // for and the solver's knee and ankle angles.
  struct LegState {
    engine::Vector3 hit{0.0f};
    engine::Vector3 norm{0.0f, 1.0f, 0.0f};
    float hip = 0.0f;
    float knee = 0.0f;
    float ankle = 0.0f;
    float add = 0.0f;
    float alt = 0.0f;
    float kneeAngle = 0.0f;
    float ankleAngle = 0.0f;
  };
  enum LegIndex { kFrontRight = 0, kFrontLeft = 1, kBackRight = 2, kBackLeft = 3 };
  LegState legs[4];

  // The parent object of an autonomous creature, taken when it starts.
  const engine::Ref<engine::Transform>& anchor() const { return anchor_; }
  int nutritionalValue() const { return static_cast<int>(creatureSize) * 5; }

  void SetAI(bool UseAI);
  void SetMaterials(int bodyindex, int eyesindex);
  void SetScale(float resize);
  // First thing in each fixed step: profile mirror, visibility, culling, animation frame, death
  // and the needs' tick.
  void StatusUpdate();
  void SpawnBlood(engine::Vector3 position);
  // The reaction to each fixed step of a contact. The species pass their posture limits
  // (pitch_max, crouch_max) too; the reaction itself does not read them.
  void ManageCollision(const engine::Collision& col, float pitch_max, float crouch_max,
                       const std::vector<engine::Ref<engine::AudioSource>>& sources, const engine::AudioClipPtr& pain,
                       const engine::AudioClipPtr& Hit_jaw, const engine::AudioClipPtr& Hit_head,
                       const engine::AudioClipPtr& Hit_tail);
  // The new health; nothing changes while invincible.
  float Damage(float amount, float clampMin, float clampMax);
  void ApplyGravity(float multiplier);
  void ApplyYPos();
  void Move(engine::Vector3 dir, float force, bool jump);
  // Player-driven creatures take no input in this game: it does nothing.
  void GetUserInputs(int idle1, int idle2, int idle3, int idle4, int eat, int drink, int sleep, int rise);
  void Attack();

  // The animation operations through which every decision reaches the animator. The idle
  // numbers are the species' "Idle" values of up to four idle animations (0 or less: none).
  void anmStop();
  void anmWalk(int rndMove, int rndIdle, int idle1, int idle2, int idle3, int idle4);
  void AnmRun(int rndMove);
  void AnmIdles(int rndIdle, int idle1, int idle2, int idle3, int idle4);
  // Eating, drinking and sleeping restore their need a little at each step they play.
  void AnmEat(int rndMove, int eat, int rndIdle, int idle1, int idle2, int idle3, int idle4);
  void AnmDrink(int drink);
  void AnmSleep(int sleep);
  void AnmTurn(Vect type);
  // After the animator posed the creature: the ground and water under it, its body's physics
  // mode and heading and, with the manager's UseIK, its feet on the ground. Hind legs (RLeg,
  // LLeg) and front legs or arms (RArm, LArm) are hip, knee and ankle; absent bones skip a leg.
  using Bone = engine::Ref<engine::Transform>;
  void GetGroundPos(IkType ikType, const Bone& RLeg1, const Bone& RLeg2, const Bone& RLeg3, const Bone& LLeg1,
                    const Bone& LLeg2, const Bone& LLeg3, const Bone& RArm1, const Bone& RArm2, const Bone& RArm3,
                    const Bone& LArm1, const Bone& LArm2, const Bone& LArm3, float FeetOffset);
  // The bend angles the species apply to its bones, the propulsion scale and the leg amounts;
  // maxX and maxY bound the sideways and vertical bends, t is the blend per call.
  void RotateBone(IkType ikType, float maxX, float maxY, bool CanMoveHead, float t);

  // The attack toward a prey, and the fight with a rival.
  void AnmHunt(int rndMove, Creature& other);
  void AnmBattle(int rndMove, int idle1, int idle2, int idle3, int idle4, Creature& other);

  // The goal choice, once per fixed step of an autonomous living creature: a new goal when it has
  // none, else the enemy and custom-target searches and the goal's step.
  void AICore(int idle1, int idle2, int idle3, int idle4, int eat, int drink, int sleep);
  // The goal's step: follows its target, animates by the goal and ends it when it is done.
  void ExecuteBehavior(int idle1, int idle2, int idle3, int idle4, int eat, int drink, int sleep);
  // The searches; each answers whether it set a goal. Only the manager's listed creatures count.
  bool FindWater();
  bool FindFood();
  bool FindPrey();
  bool FindFriend();
  bool FindEnemy();
  bool FindCustomTarget();
  // A free destination ahead, or (invert, with a target) away along the target's own heading.
  bool FindPath(bool invert);
  // Food within reach of a player-driven creature's head; sets targetPosition to it.
  bool FindPlayerFood();

  // "SetScale" (the scene manager's scale slider sends it).
  static void RegisterMembers(engine::MemberTable& table);

  void Start() override;
  void OnCollisionExit(const engine::Collision& collision) override;

 protected:
  Creature() = default;
  Creature(const Creature&) = default;

 private:
  void MirrorHealthToProfile() const;
  // Answers whether the creature is still active this step.
  bool Cull();
  void ReadAnimationFrame();
  // The dead body's countdown; answers nothing, the step ends after it.
  void CountDownCorpse();
  void TickNeeds();
  // The animation values the species pass to the goal step.
  struct Animations {
    int idle1, idle2, idle3, idle4, eat, drink, sleep;
  };
  // Each goal's step answers whether it ended the goal.
  bool StepGoal(const Animations& values);
  bool StepToWaypoint(const Animations& values);
  bool StepRest(const Animations& values);
  bool StepWater(const Animations& values);
  bool StepFood(const Animations& values, Creature* carcass);
  bool StepHunt(Creature& prey);
  bool StepBattle(const Animations& values, Creature& enemy);
  bool StepHerd(const Animations& values, Creature& friendCreature);
  bool StepApproach(const Animations& values);
  void RefreshTarget();
  void ChooseGoal();
  // `anmStop()`, answering that the goal ended.
  bool Stop();
  void Walk(const Animations& values) {
    anmWalk(rndMove, rndIdle, values.idle1, values.idle2, values.idle3, values.idle4);
  }
  void SetGoal(std::string_view goal, engine::SceneObject* object, engine::Vector3 position);
  void SetGoal(std::string_view goal, Creature& other);
  bool Reaches(const Creature& other) const;
  bool SameMedium(const Creature& other) const;
  bool FliesHigh() const;
  // Moves the body so that its head closes 1 % of the way to `point`.
  void GlideHeadToward(engine::Vector3 point);
  engine::Vector3 HeadPosition() const;
  engine::Vector3 WithersPoint(engine::Vector3 at) const { return at + engine::Vector3(0.0f, withersSize, 0.0f); }
  // Nothing but this creature and `ignored` lies on the line between the two points.
  bool InSight(engine::Vector3 from, engine::Vector3 to, const engine::SceneObject* ignored = nullptr) const;
  bool CastRay(engine::Vector3 origin, engine::Vector3 direction, float distance, std::int32_t mask,
               engine::PhysicsHit& hit) const;
  // Plants a herbivore can reach: a tree in sight for a tall browser, else a plant cell nearby.
  bool FindPlantFood(engine::Vector3& found);
  // A plant cell of the terrain's detail map near `at` that is in sight, as a point on the terrain.
  bool FindPlantNear(engine::Vector3 at, engine::Vector3& found) const;
  // Listed living creatures within `range`, other than this one.
  template <typename Visit>
  bool AnyCreatureWithin(float range, Visit&& visit);
  bool FliesInTheAir() const { return CanFly && !IsOnGround; }
  // "Pitch" toward the target: its elevation from the body as a fraction of a right angle.
  void PitchTowardTarget();

  // The ground height and normal under a point, from a ray or the terrain; answers whether
  // there is ground. `reach` is the ray's length below the point raised by withersSize.
  bool SenseGround(engine::Vector3 at, float reach, float& height, engine::Vector3& groundNormal) const;
  void HoldBody();
  void TurnToGround();
  void PlaceLegs(IkType ikType, const Bone* bones, float FeetOffset);
  void EaseLegs(IkType ikType);
  void TurnSpineAndHead(float maxX, float maxY, float t);

  engine::Ref<engine::Transform> anchor_;
  // Set by the status tick for the rest of its step: the searches that run once per tick read it.
  bool statusTicked_ = false;
};
