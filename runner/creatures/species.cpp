/*
 * Runs a creature from a table that says how each animator state moves it, flags it and sounds.
 * Each fixed step lets the AI or the player drive the animator, applies ground, water or air
 * physics, and then applies the first row that matches the playing state. Each late update lays
 * the head and body turns over the pose and places the feet. Describe must come first, as matching
 * relies on the hashes it stores. IsDead links the parts: death sounds set it and rising states
 * clear it.
 */
#include "runner/creatures/species.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"
#include "engine/physics/collision.h"

namespace {

// Drag on ground, and in or on water.
constexpr float kGroundDrag = 4.0f;
constexpr float kWaterDrag = 1.0f;
// The "Idle" of a dead creature.
constexpr int kDeadIdle = -1;

}  // namespace

// Keeps rowHashes_ in the same shape as the rows, so that rowHashes_[r][s] belongs to
// rows[r].states[s]. Clearing it first allows a second call with another description. Without rows
// the table stays empty and ApplyStateTable does nothing.
void CreatureSpecies::Describe(SpeciesDescription description) {
  description_ = std::move(description);
  rowHashes_.clear();
  if (!description_.rows) return;
  for (const SpeciesDescription::StateRow& row : *description_.rows) {
    std::vector<int>& hashes = rowHashes_.emplace_back();
    for (const SpeciesDescription::RowState& state : row.states) {
      hashes.push_back(engine::Animator::StringToHash(description_.prefix + "|" + state.name));
    }
  }
}

void CreatureSpecies::FixedUpdate() {
  StatusUpdate();
  // An inactive creature, or one whose animation is halted, skips the whole step; its body is put
  // to sleep so that physics does not carry it on meanwhile.
  if (!IsActive || AnimSpeed == 0.0f) {
    if (body) body->Sleep();
    return;
  }
  StepStarts();
  // These hold for one step: ApplyRow raises them again for as long as a state asks for them, so
  // they must be cleared before the table is applied.
  OnReset = IsConstrained = false;
  if (description_.attacks) OnAttack = false;
  if (description_.medium != SpeciesDescription::Medium::Ground) IsOnLevitation = OnJump = false;
  const SpeciesDescription& d = description_;
  // At zero Health neither the AI nor the player drives the animator any more; it gets no move and
  // the idle value of the dead.
  if (useAI && Health != 0.0f) {
    AICore(d.idle1, d.idle2, d.idle3, d.idle4, d.eat, d.drink, d.sleep);
  } else if (Health != 0.0f) {
    GetUserInputs(d.idle1, d.idle2, d.idle3, d.idle4, d.eat, d.drink, d.sleep, d.rise);
  } else if (anm) {
    if (d.attacks) anm->SetBool("Attack", false);
    anm->SetInt("Move", 0);
    anm->SetInt("Idle", kDeadIdle);
  }
  ApplyMedium();
  ApplyStateTable();
  // Off the ground, a species with headTurnsOnlyOnGround still reaches RotateBone, just with head
  // movement switched off.
  const bool canMoveHead = d.canMoveHead && (IsOnGround || !d.headTurnsOnlyOnGround);
  if (useAI || !d.headTurnsOnlyUnderAI) {
    RotateBone(d.kind, d.headMaxX, d.headMaxY, canMoveHead, d.headBlend);
    HeadTurned();
  }
}

void CreatureSpecies::ApplyMedium() {
  // Ground wins over water: in the shallows with both flags set the drag is 4, not 1. In the air
  // this method leaves the drag at its last value.
  if (IsOnGround || IsInWater || IsOnWater) {
    if (body) {
      body->SetDrag(IsOnGround ? kGroundDrag : kWaterDrag);
      body->SetAngularDrag(IsOnGround ? kGroundDrag : kWaterDrag);
    }
    ApplyYPos();
    Supported(true);
  } else {
    ApplyGravity(description_.airGravity);
    Supported(false);
  }
}

void CreatureSpecies::ApplyStateTable() {
  if (!description_.rows) return;
  const float time = AnimatorStateInfo.normalizedTime;
  const std::vector<SpeciesDescription::StateRow>& rows = *description_.rows;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t s = 0; s < rows[r].states.size(); ++s) {
      const SpeciesDescription::RowState& state = rows[r].states[s];
      // Both ends of the window are excluded: with before at 0.5, a time of 0.5 no longer matches.
      // The search goes on after a miss, so a state may stand in several rows with different
      // windows.
      if (AnimatorStateInfo.shortNameHash != rowHashes_[r][s] || !(time > state.after && time < state.before)) continue;
      ApplyRow(rows[r], state);
      return;
    }
  }
}

void CreatureSpecies::ApplyRow(const SpeciesDescription::StateRow& row, const SpeciesDescription::RowState& state) {
  using Motion = SpeciesDescription::Motion;
  const SpeciesDescription::Lean& lean = description_.lean;
  const float rate = lean.rateFromTurn ? engine::Clamp(Ang_T, 0.0f, 1.0f) : lean.rate;
  // The roll closes a share of the gap to its target on each step. With gain 10 and rate 0.1, a
  // steady spineX of 1 takes it from 0 to 1 and then to 1.9; the limit caps it on both sides.
  if (row.lean) roll = engine::Clamp(roll + (spineX * lean.gain - roll) * rate, -lean.limit, lean.limit);
  const engine::Vector3 forward = transform().forward();
  const engine::Vector3 right = transform().right();
  const float time = AnimatorStateInfo.normalizedTime;
  // An empty list means that the state moves throughout. Outside its windows a state loses only
  // its motion; its flags and sounds still apply.
  const bool moves = state.moving.empty() || std::any_of(state.moving.begin(), state.moving.end(), [time](auto window) {
                       return time > window.first && time < window.second;
                     });
  switch (moves ? row.motion : Motion::None) {
    // Unlike Stop, which calls Move with no force, None makes no call to Move at all.
    case Motion::None:
      break;
    case Motion::Stop:
      Move(engine::Vector3(0.0f), 0.0f, false);
      break;
    case Motion::Forward:
      Move(forward, row.force, false);
      break;
    case Motion::Backward:
      Move(-forward, row.force, false);
      break;
    case Motion::Right:
      Move(right, row.force, false);
      break;
    case Motion::Left:
      Move(-right, row.force, false);
      break;
    case Motion::Up:
      Move(engine::Vector3(0.0f, 1.0f, 0.0f), row.force, false);
      break;
  }
  if (state.operation != 0) RowOperation(state.operation, time);
  OnAttack = OnAttack || state.attack;
  OnReset = OnReset || state.reset || state.dying;
  IsConstrained = IsConstrained || state.constrained;
  // Invoked on each fixed step that the dying state matches, not once per death, so listeners must
  // accept repeats.
  if (state.dying && description_.dyingRaisesDeath) onDeath.Invoke();
  // Once a death sound has set IsDead, a dying state plays no more cues, even while its animation
  // runs on.
  if (!state.dying || !IsDead) {
    for (const SpeciesDescription::SoundCue& cue : state.sounds) {
      // With kEachFrame the frame test in PlaySound holds by itself, and just its lastframe check
      // limits the sound.
      PlaySound(cue.name, cue.frame == SpeciesDescription::kEachFrame ? static_cast<int>(currframe) : cue.frame);
    }
  }
  if (state.rises) IsDead = false;
}

void CreatureSpecies::PlaySound(std::string_view name, int time) {
  // One animation frame can span several fixed steps; lastframe keeps its sound from starting
  // again on each of them.
  if (currframe != static_cast<float>(time) || lastframe == currframe) return;
  for (const SpeciesDescription::Sound& sound : description_.sounds) {
    if (sound.name != name) continue;
    const std::size_t index = static_cast<std::size_t>(sound.source);
    engine::AudioSource* player = index < source.size() ? source[index].get() : nullptr;
    if (player != nullptr) player->pitch = engine::Random::Range(sound.pitchLow, sound.pitchHigh);
    // Called even without an audio source, because for death sounds it also sets IsDead.
    const std::size_t clip = ClipFor(sound);
    if (player != nullptr && clip < sound.clips.size() && sound.clips[clip]) {
      // A clip with a volume range of its own uses it; clips past the end of that list fall back
      // on the range of the sound.
      const SpeciesDescription::Volume range = clip < sound.clipVolumes.size()
                                                   ? sound.clipVolumes[clip]
                                                   : SpeciesDescription::Volume(sound.volumeLow, sound.volumeHigh);
      const float volume = engine::Random::Range(range.low, range.high);
      player->PlayOneShot(sound.clips[clip], volume);
    }
    // Marked even when nothing was heard, so that a silent draw is not drawn again on the next
    // step of the same frame.
    lastframe = currframe;
    return;
  }
}

// Chooses by the surroundings for some kinds and by chance for the others. A result at or past the
// clip count means silence: a step gives 2 on dry ground, but the clip count in the air.
std::size_t CreatureSpecies::ClipFor(const SpeciesDescription::Sound& sound) {
  const std::size_t none = sound.clips.size();
  switch (sound.kind) {
    case SpeciesDescription::SoundKind::Step:
      if (IsInWater) return 0;
      if (IsOnWater) return 1;
      return IsOnGround ? 2 : none;
    case SpeciesDescription::SoundKind::Die:
      IsDead = true;
      return IsOnWater || IsInWater ? 0 : 1;
    case SpeciesDescription::SoundKind::Fall:
      return IsOnWater || IsInWater ? 0 : 1;
    case SpeciesDescription::SoundKind::Wet:
      return IsInWater ? 0 : 1;
    case SpeciesDescription::SoundKind::Swim:
      // Where water and ground meet this gives 0, on open water 1, and on dry ground 2; a
      // submerged swimmer makes no sound.
      if (IsOnWater) return IsOnGround ? 0 : 1;
      return IsOnGround && !IsInWater ? 2 : none;
    case SpeciesDescription::SoundKind::DyingCry:
      // Breaks out instead of returning, so that the cry itself is still drawn at random below.
      IsDead = true;
      break;
    case SpeciesDescription::SoundKind::Plain:
      break;
  }
  const int draws = static_cast<int>(sound.clips.size()) + sound.silentDraws;
  if (draws == 0) return none;
  return static_cast<std::size_t>(engine::Random::Range(0, draws));
}

void CreatureSpecies::OnCollisionStay(const engine::Collision& collision) {
  const std::vector<engine::AudioClipPtr>& cries = description_.contactCries;
  // The check keeps the draw from indexing an empty list; a species without cries hands on a null
  // clip.
  const engine::AudioClipPtr pain =
      cries.empty() ? engine::AudioClipPtr()
                    : cries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cries.size())))];
  // A swimmer's body has no pitch or crouch limits to hand to the reaction.
  const bool swims = description_.medium == SpeciesDescription::Medium::Water;
  ManageCollision(collision, swims ? 0.0f : Pitch_Max, swims ? 0.0f : Crouch_Max, source, pain, description_.hitJaw,
                  description_.hitHead, description_.hitTail);
}

void CreatureSpecies::LateUpdate() {
  if (!IsActive) return;
  engine::Transform* tip = Head.get();
  // Follows the first child headTipDepth times. If the chain ends early, HeadPos keeps its last
  // value.
  for (int depth = 0; tip != nullptr && depth < description_.headTipDepth; ++depth) {
    tip = tip->childCount() > 0 ? &tip->GetChild(0) : nullptr;
  }
  if (tip != nullptr) HeadPos = tip->position();
  TurnOwnBones();
  const engine::Vector3 x(1.0f, 0.0f, 0.0f);
  const engine::Vector3 z(0.0f, 0.0f, 1.0f);
  // The neck's roll as the head turns both ways.
  const float neckRoll = Yaw_Max != 0.0f ? -headY * headX / Yaw_Max : 0.0f;
  // Entries apply in list order, so a bone listed twice gets both turns.
  for (const SpeciesDescription::BoneTurn& entry : description_.boneTurns) {
    if (!entry.bone) continue;
    engine::Quaternion turn = engine::Identity();
    switch (entry.turn) {
      case SpeciesDescription::Turn::Head:
        turn = engine::AngleAxis(headX, z) * engine::AngleAxis(-headY, x);
        break;
      case SpeciesDescription::Turn::Tail:
        turn = engine::AngleAxis(-spineX, z);
        break;
      case SpeciesDescription::Turn::Hip:
        turn = engine::FromEuler(-roll, 0.0f, 0.0f);
        break;
      case SpeciesDescription::Turn::SmallHead:
        turn = engine::FromEuler(-headY, neckRoll, headX);
        break;
      case SpeciesDescription::Turn::QuadHead:
        turn = engine::FromEuler(headY, headX, neckRoll);
        break;
      case SpeciesDescription::Turn::Spine:
        turn = engine::AngleAxis(spineX, z);
        break;
      case SpeciesDescription::Turn::JawDown:
        // A dead creature's jaw keeps its animated pose, whatever lastHit still holds.
        if (IsDead) continue;
        turn = engine::FromEuler(-lastHit, 0.0f, 0.0f);
        break;
      case SpeciesDescription::Turn::ArmPitch:
        turn = engine::FromEuler(headY * 8.0f, 0.0f, 0.0f);
        break;
      case SpeciesDescription::Turn::ArmYaw:
        turn = engine::FromEuler(0.0f, headY * 8.0f, 0.0f);
        break;
      case SpeciesDescription::Turn::HipYaw:
        turn = engine::FromEuler(0.0f, roll, 0.0f);
        break;
      case SpeciesDescription::Turn::Jaw:
        if (IsDead) continue;
        turn = engine::FromEuler(lastHit, 0.0f, 0.0f);
        break;
      case SpeciesDescription::Turn::NeckSwing:
        turn = engine::FromEuler(headY, headX, headX);
        break;
      case SpeciesDescription::Turn::NeckTwist:
        turn = engine::FromEuler(0.0f, headX, headX);
        break;
      case SpeciesDescription::Turn::HeadNod:
        turn = engine::FromEuler(headY * 3.0f, 0.0f, 0.0f);
        break;
      case SpeciesDescription::Turn::LongHead:
        turn = engine::FromEuler(headY, -neckRoll, headX);
        break;
      case SpeciesDescription::Turn::LowHead:
        turn = engine::FromEuler(0.0f, -headY, -headX);
        break;
      case SpeciesDescription::Turn::JawSide:
        if (IsDead) continue;
        turn = engine::FromEuler(0.0f, lastHit, 0.0f);
        break;
      case SpeciesDescription::Turn::Angles:
        if (!entry.angles) continue;
        turn = engine::FromEuler(entry.angles(*this));
        break;
    }
    // Multiplying on the right adds the turn in the bone's own axes to the pose it already has,
    // instead of replacing the animation.
    entry.bone->SetLocalRotation(entry.bone->localRotation() * turn);
  }
  const Bone* legs = description_.legBones;
  // Comes last so that the feet are placed for the body as turned above. At size 2, a
  // feetOffsetBySize of -0.25 adds -0.5 to the offset.
  GetGroundPos(description_.kind, legs[0], legs[1], legs[2], legs[3], legs[4], legs[5], legs[6], legs[7], legs[8],
               legs[9], legs[10], legs[11], description_.feetOffset + size * description_.feetOffsetBySize);
}
