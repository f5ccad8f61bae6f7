#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"
#include "runner/creatures/species.h"

// How a species flies.
struct FlightDescription {
  // The bone whose axes give the flight direction: a winged flier glides along minus its right
  // axis, the others fly along minus its up axis.
  Creature::Bone root;
  bool winged = true;
  // A glide pushes by |"Pitch"| × glideGain + glideBase.
  float glideGain = 0.0f;
  float glideBase = 0.0f;
  // Offered on the voice on every step of the fall clip's first `fallCryWindow` of its time,
  // so several copies may overlap.
  engine::AudioClipPtr fallCry;
  float fallCryVolume = 1.0f;
  float fallCryWindow = 0.1f;
  // Played on source 2 while levitating, when given.
  engine::AudioClipPtr wind;
};

// A flier's description: the one of every species, and its flight.
struct AirDescription {
  SpeciesDescription species;
  FlightDescription flight;
};

// The fliers: they walk on the ground and fly. They tell their animator whether they stand on
// ground, hold themselves up in the air while alive (only a dead flier falls, with the species'
// gravity), steer their flight by the animator's "Pitch" and "Move" and, given a wind clip, sound
// the rushing air at the speed they fly. Levitation holds only for the step whose row sets it.
class AirSpecies : public CreatureSpecies {
 public:
  // The flight's row operations.
  enum Flight { kLevitate = 1, kTakeOff, kFall, kHalt, kGlide, kHover, kHoverAttack };

  // The pitch a flight aims at for the animator's "Pitch": a dive of -67.5 below -0.75, else the
  // lift (at most 1) times a right angle.
  static float PitchAim(float lift);

  void FixedUpdate() override;
  void LateUpdate() override;

 protected:
  AirSpecies() = default;
  // Given by the species when it starts, before the base's start.
  void Describe(AirDescription description);

 private:
  void StepStarts() override;
  void ApplyMedium() override;
  void RowOperation(int operation, float time) override;
  void HoverOnWings(bool attacking, float lift);
  void HoverOnInsectWings(bool attacking, float lift);
  // pitch eases toward the aim of `lift` by the turn rate.
  void AimPitch(float lift);
  // pitch and roll each ease a `rate` of the way toward their targets.
  void EaseAttitude(float toPitch, float toRoll, float rate);
  void Wind();
  float TurnRate() const;

  FlightDescription flight_;
};

// A bone turned by the Euler angles `angles` gives from the creature's state.
inline SpeciesDescription::BoneTurn TurnedBy(const Creature::Bone& bone,
                                             std::function<engine::Vector3(const Creature&)> angles) {
  return {bone, SpeciesDescription::Turn::Angles, std::move(angles)};
}

// The take-off's rows: past `after` of its clip the flier rises and levitates; before, it
// levitates only with `levitatesEarly`.
std::vector<SpeciesDescription::StateRow> TakeOffRows(float after, std::vector<SpeciesDescription::SoundCue> sounds,
                                                      bool levitatesEarly);

// The jaw, the head's first child, opened sideways by the hit countdown while alive.
void AddSideJaw(SpeciesDescription& d, const Creature::Bone& head);
