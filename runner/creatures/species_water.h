#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "runner/creatures/species.h"

// What a swimmer adds to its description: the bone whose up axis it swims along, the pushes by
// the animator's "Move", its drag in the air, and the bone turns of its late update.
struct SwimDescription {
  // The late update's turns, in the bone's own frame: a bend by (spineY, 0, spineX) and a tail by
  // (-spineY, 0, -spineX); the jaw by the yaw lastHit or the pitch -lastHit while alive; a shell
  // by the roll -spineX, tentacles by (spineY × 4, 0, -spineX × 2), right arms by
  // (0, -spineY, -spineX) and left arms by (spineY, 0, -spineX).
  enum class Turn { Bend, Tail, JawSide, JawDown, Shell, Tentacles, RightArm, LeftArm };
  struct BoneTurn {
    Creature::Bone bone;
    Turn turn = Turn::Bend;
  };

  // The swim axis u is this bone's up axis.
  Creature::Bone axisBone;
  // The forces of the pushes by "Move": -1 along u, 1 along -u, ±10 along ±the head's right
  // axis, and every other value but 0 along -u; and the drag while it falls through the air.
  struct Pushes {
    float backward = 0.0f;
    float forward = 0.0f;
    float side = 0.0f;
    float other = 0.0f;
    float airDrag = 1.0f;
  };
  Pushes pushes;
  // Swims reversed (hind end first) while it hunts, eats or fights.
  bool inverts = false;
  // Withdraws in "ToHide" and "ToHide-", where it neither swims nor turns in water.
  bool hides = false;
  // Tells its animator it is off the ground in the air and wherever it is in water, not only
  // while it swims.
  bool tellsGroundAlways = false;
  // The root takes the pitch, and the roll by this factor, before every other turn.
  Creature::Bone root;
  float rootRoll = 0.0f;
  std::vector<BoneTurn> turns;

  void Add(std::initializer_list<Creature::Bone> bones, Turn turn) {
    for (const Creature::Bone& bone : bones) turns.push_back({bone, turn});
  }
  // The jaw, the head's first child, turned by `turn` when there is one.
  void AddJaw(const Creature::Bone& head, Turn turn) {
    if (head && head->childCount() > 0) turns.push_back({Creature::Bone(head->GetChild(0)), turn});
  }
};

// The runtime of the swimmers: in or on water the body levitates and is pushed along its swim
// axis by "Move" and pitched by "Pitch"; on dry ground it rests, in the air it falls.
class WaterSpecies : public CreatureSpecies {
 public:
  // The swimmers' row operations.
  enum Operation {
    // In water, early in the stroke: a burst forward with a flush.
    kImpulse = 1,
    // In water, early in the jet: a push along the swim direction.
    kJet,
    // Rising again from death also ends the reversal.
    kRiseForward,
  };

 protected:
  WaterSpecies() = default;
  // Given by the species when it starts, before the base's start.
  void DescribeSwimmer(SpeciesDescription description, SwimDescription swim);
  void DescribeSwimmer(std::pair<SpeciesDescription, SwimDescription> descriptions) {
    DescribeSwimmer(std::move(descriptions.first), std::move(descriptions.second));
  }

 private:
  void ApplyMedium() override;
  void HeadTurned() override;
  void TurnOwnBones() override;
  void RowOperation(int operation, float time) override;

  bool Hiding() const;
  // Eases the pitch toward the animator's "Pitch" of a right angle, the other way when `invert`.
  void AimPitch(bool invert);
  void Swim();
  void SetOnGround(bool onGround);

  SwimDescription swim_;
  std::vector<int> hideHashes_;
  // The swim axis, read at the start of the medium's step.
  engine::Vector3 axis_{0.0f, 1.0f, 0.0f};
};

// What every swimmer's description starts from: its prefix, the "Idle" values of its idles,
// eating, drinking and sleeping (rise 0), and its head's limits; no foot placement, the water
// medium, no head moves of its own and no onDeath while it dies.
struct SwimmerSettings {
  const char* prefix = "";
  int idle1 = 0, idle2 = 0, idle3 = 0, idle4 = 0, eat = 0, drink = 0, sleep = 0;
  float headMaxX = 0.0f;
  float headMaxY = 0.0f;
};
SpeciesDescription SwimmerDescription(const SwimmerSettings& settings);

// The paddling sound on the body's source: `splash` on the surface over ground, `flush` on the
// surface, `dry` on dry ground.
SpeciesDescription::Sound SwimSound(float pitchLow, float pitchHigh, engine::AudioClipPtr splash,
                                    engine::AudioClipPtr flush, engine::AudioClipPtr dry, float volume);
