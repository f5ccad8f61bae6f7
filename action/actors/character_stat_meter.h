#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/fx/camera.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}

namespace KORVEX::Actors {

class QuarnActor;

// A bar and text showing one statistic of an actor's character, or of the player's profile. It
// binds to its actor lazily, retrying every frame until one is found. In world space it faces away
// from the camera, shows while its actor is hurt and fades out once when the actor dies.
class CharacterStatMeter : public engine::Behaviour {
  ENGINE_COMPONENT(CharacterStatMeter)

 public:
  enum class TextFieldType : std::int32_t { None = 0, RichText = 1, PlainText = 2 };
  enum class ProgressMeterType : std::int32_t { None = 0, Image = 1, Slider = 2, RawImage = 3 };
  enum class CharacterStats : std::int32_t {
    Armor = 0,
    CritChance = 1,
    CritMultiplier = 2,
    Damage = 3,
    Defense = 4,
    Encumbrance = 5,
    Energy = 6,
    Experience = 7,
    ExtraLives = 8,
    Health = 9,
    Level = 10,
    Mana = 11,
    PremiumCurrency = 12,
    Resistance = 13,
    Score = 14,
    Kills = 15,
  };
  // A statistic's value and the maximum it is shown against (0: the value itself).
  struct Reading {
    float value = 0.0f;
    float maximum = 0.0f;
  };

  TextFieldType textFieldType = TextFieldType::None;
  ProgressMeterType progressMeterType = ProgressMeterType::None;
  engine::Ref<engine::RichTextLabel> richTextField;
  engine::Ref<engine::Text> uiTextField;
  engine::Ref<engine::Slider> progressMeterSlider;
  engine::Ref<engine::Image> progressMeterImage;
  engine::Ref<engine::RawImage> rawMeterImage;
  bool autoFindPlayer = false;
  // Off: the statistic comes from the player's profile.
  bool useQuarnActor = true;
  engine::Ref<QuarnActor> actor;
  CharacterStats sourceStat = CharacterStats::Armor;
  bool displayPercentage = true;
  bool displayValue = true;
  bool displayMinMaxValues = true;
  bool useTwoLines = false;
  // The raw-image meter shows 1 minus the ratio.
  bool reverseEval = false;
  bool useWorldSpace = true;
  // Ratio units per second, 0.01 to 10.
  float meterAnimationSpeed = 3.141597f;
  float fadeInTime = 0.25f;
  engine::AnimationCurve fadeInCurve;
  float fadeOutTime = 2.0f;
  engine::AnimationCurve fadeOutCurve;

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Camera> camera;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;

  void SetActor(const engine::Ref<QuarnActor>& shown) { actor = shown; }
  // The statistic's reading now; none when it has no source (no actor, or no profile).
  std::optional<Reading> Read() const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool HasLiveActor() const;
  void LocateActor();
  void WorldSpaceStep();
  void UpdateMeter();
  void MoveMeter(float ratio);

  // One fade-out per death: set when it starts, cleared once the actor lives again.
  bool fadedOut_ = false;
};

// The meter's text for a value against its maximum, by the meter's display flags.
std::string StatMeterText(const CharacterStatMeter& meter, float value, float maximum, float ratio);

}  // namespace KORVEX::Actors
