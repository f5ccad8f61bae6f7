#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "runner/creatures/creature.h"

// What sets one species apart; CreatureSpecies runs every species from it the same way.
struct SpeciesDescription {
  enum class Medium { Ground, Air, Water };
  // Up pushes along the world's up axis.
  enum class Motion { None, Stop, Forward, Backward, Right, Left, Up };
  struct SoundCue {
    std::string_view name;
    int frame = 0;
  };
  // A cue at this frame asks for its sound at every new value of the frame counter.
  static constexpr int kEachFrame = -1;
  // One animator state of a row: its own name (without the prefix), the normalised times it
  // applies strictly between, what it marks, and the sounds it asks for, in order.
  struct RowState {
    std::string name;
    float after = -std::numeric_limits<float>::infinity();
    float before = std::numeric_limits<float>::infinity();
    std::vector<SoundCue> sounds;
    bool attack = false;
    bool reset = false;
    bool constrained = false;
    // The death states raise onDeath on every step and stay silent once the creature is dead.
    bool dying = false;
    bool rises = false;
    // Windows of normalised time, each with its ends excluded, outside which the row's motion
    // rests; none means the motion runs throughout.
    std::vector<std::pair<float, float>> moving = {};
    // A species' own operation, handed to RowOperation after the motion; 0 is none.
    int operation = 0;
  };
  struct StateRow {
    std::vector<RowState> states;
    Motion motion = Motion::None;
    float force = 0.0f;
    // Leans into the turn before it moves.
    bool lean = false;
  };
  // The lean: roll eases toward spineX × gain by `rate` of the gap each step, within ±limit.
  struct Lean {
    float gain = 5.0f;
    float rate = 0.05f;
    float limit = 20.0f;
    // Eases by the turn rate Ang_T (within 0 to 1) in place of `rate`.
    bool rateFromTurn = false;
  };
  // A step sound picks its clip by the surface: clips[0] in water, [1] on the water surface, [2]
  // on ground, none in the air. A death cry marks the creature dead and picks clips[0] on or in
  // water, else clips[1]; a fall picks the same way and leaves the creature alive. A wet sound
  // picks clips[0] in water, else clips[1]. A plain sound picks one of its clips at random. A swim
  // sound paddles only at the surface or on dry ground: clips[0] on the surface when also on
  // ground, else [1]; [2] on dry ground; none submerged or in the air. A dying cry marks the
  // creature dead and picks one of its clips at random.
  enum class SoundKind { Plain, Step, Die, Fall, Wet, Swim, DyingCry };
  // A volume drawn between two ends, both included; one value is a fixed volume.
  struct Volume {
    Volume(float fixed) : low(fixed), high(fixed) {}  // NOLINT(google-explicit-constructor)
    Volume(float from, float to) : low(from), high(to) {}
    float low;
    float high;
  };
  struct Sound {
    std::string_view name;
    int source = 0;
    float pitchLow = 1.0f;
    float pitchHigh = 1.0f;
    std::vector<engine::AudioClipPtr> clips;
    float volumeLow = 1.0f;
    float volumeHigh = 1.0f;
    SoundKind kind = SoundKind::Plain;
    // When given, the volume of each clip, in place of the volume range.
    std::vector<Volume> clipVolumes = {};
    // Draws of a plain sound beyond its clips, which play nothing yet take the frame.
    int silentDraws = 0;
  };
  // The late update's turns, on top of the animated pose: a head bone about z by headX then
  // about x by -headY; a tail bone about z by -spineX; a hip by the pitch -roll; the jaw by the
  // pitch lastHit while alive. A small head bone by the angles (-headY, n, headX), n being the
  // neck roll -headY × headX ÷ Yaw_Max; an arm by the pitch or the yaw headY × 8; a hip by the
  // yaw roll. A four-legged head bone by (headY, headX, n); a spine bone about z by spineX; the
  // jaw by the pitch -lastHit while alive. A swinging neck bone by (headY, headX, headX), a
  // twisting one by (0, headX, headX), a nodding head by the pitch headY × 3; a long head bone by
  // (headY, -n, headX); a low head bone by (0, -headY, -headX); the jaw by the yaw lastHit while
  // alive. Angles turns a bone by the Euler angles its function gives from the creature's state.
  enum class Turn {
    Head,
    Tail,
    Hip,
    Jaw,
    SmallHead,
    ArmPitch,
    ArmYaw,
    HipYaw,
    QuadHead,
    Spine,
    JawDown,
    NeckSwing,
    NeckTwist,
    HeadNod,
    LongHead,
    LowHead,
    JawSide,
    Angles
  };
  struct BoneTurn {
    engine::Ref<engine::Transform> bone;
    Turn turn = Turn::Head;
    std::function<engine::Vector3(const Creature&)> angles = {};
  };

  std::string prefix;
  Creature::IkType kind = Creature::IkType::None;
  Medium medium = Medium::Ground;
  int idle1 = 0, idle2 = 0, idle3 = 0, idle4 = 0, eat = 0, drink = 0, sleep = 0, rise = 0;
  float airGravity = 1.0f;
  float headMaxX = 0.0f;
  float headMaxY = 0.0f;
  bool canMoveHead = false;
  float headBlend = 0.5f;
  // The head turns only while the creature stands on ground.
  bool headTurnsOnlyOnGround = false;
  // Only under AI does the species turn its head by the base's angles.
  bool headTurnsOnlyUnderAI = false;
  bool dyingRaisesDeath = true;
  // Without attacks its animator has no "Attack".
  bool attacks = true;
  Lean lean;
  std::shared_ptr<const std::vector<StateRow>> rows;
  std::vector<Sound> sounds;
  std::vector<BoneTurn> boneTurns;
  // How many first children below Head the head's tip lies.
  int headTipDepth = 2;
  // The pain cries drawn from on contact, and the hit sounds handed to the collision reaction.
  std::vector<engine::AudioClipPtr> contactCries;
  engine::AudioClipPtr hitJaw, hitHead, hitTail;
  // The foot placement's bones: right leg, left leg, right arm, left arm, each hip, knee, ankle.
  Creature::Bone legBones[12];
  float feetOffset = 0.0f;
  // Added to the feet offset per unit of the creature's size.
  float feetOffsetBySize = 0.0f;

  // The species' hit sounds, from its clip fields of those names.
  template <class Species>
  void HitSoundsOf(const Species& species) {
    hitJaw = species.Hit_jaw;
    hitHead = species.Hit_head;
    hitTail = species.Hit_tail;
  }
  // The jaw, the head's first child, turned by `turn` when there is one.
  void AddJaw(const Creature::Bone& head, Turn turn) {
    if (head && head->childCount() > 0) boneTurns.push_back({Creature::Bone(head->GetChild(0)), turn});
  }
  // The foot placement's bones, in the order of legBones; the rest stay empty.
  void SetLegs(std::initializer_list<Creature::Bone> legs) {
    std::copy(legs.begin(), legs.begin() + std::min<std::size_t>(legs.size(), 12), std::begin(legBones));
  }
};

// The one runtime of every species: the fixed step (statuses, AI or input, physics mode, the
// state table, head turning), the sound player, the contact and the late update (bone turns and
// foot placement), all from the species' description.
class CreatureSpecies : public Creature {
 public:
  // Plays the named sound once when the animation frame counter equals `time`: each frame value
  // sounds once per loop, and an unknown name does nothing.
  void PlaySound(std::string_view name, int time);

  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionStay(const engine::Collision& collision) override;
  // What the species gave when it started; empty before.
  const SpeciesDescription& description() const { return description_; }

 protected:
  CreatureSpecies() = default;
  CreatureSpecies(const CreatureSpecies&) = default;
  // Given by the species when it starts, before the base's start.
  void Describe(SpeciesDescription description);
  // After the activity test each step, before the goal step.
  virtual void StepStarts() {}
  // The medium's physics each step, after the goal step: by default ground holding on ground and
  // in or on water, else the air gravity.
  virtual void ApplyMedium();
  // After the medium's physics each step: whether the creature stood on ground or in or on water.
  virtual void Supported(bool /*supported*/) {}
  // A row state's own operation, after the row's motion.
  virtual void RowOperation(int /*operation*/, float /*time*/) {}
  // Right after the step's head turning.
  virtual void HeadTurned() {}
  // The late update's own turns, on the posed skeleton before the description's bone turns.
  virtual void TurnOwnBones() {}

 private:
  void ApplyStateTable();
  void ApplyRow(const SpeciesDescription::StateRow& row, const SpeciesDescription::RowState& state);
  // The index of the sound's clip to play; one at or past its clip count plays none.
  std::size_t ClipFor(const SpeciesDescription::Sound& sound);

  SpeciesDescription description_;
  // The animator's short-name hash of every row state, prefix included, in row order.
  std::vector<std::vector<int>> rowHashes_;
};
