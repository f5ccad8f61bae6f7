#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/fx/camera.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}

namespace KORVEX::Actors {

// Shows one of the player profile's counters, counting toward it at a set speed. In world space
// it faces away from the camera and fades out again each frame's fade.
class PlayerInfoMeter : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerInfoMeter)

 public:
  enum class PlayerInfoStats : std::int32_t {
    ActionEarnings = 0,
    Credits = 1,
    CurrentRound = 2,
    EnemyKills = 3,
    PlayerAttacks = 4,
    Score = 5,
    SlotEarnings = 6,
  };
  enum class TextFieldType : std::int32_t { None = 0, RichText = 1, PlainText = 2 };

  TextFieldType textFieldType = TextFieldType::None;
  engine::Ref<engine::RichTextLabel> richTextField;
  engine::Ref<engine::Text> plainTextField;
  PlayerInfoStats sourceStat = PlayerInfoStats::ActionEarnings;
  bool useWorldSpace = false;
  // Units per second; below 0 the value jumps.
  float valueAnimationSpeed = 2500.0f;
  float fadeInTime = 0.25f;
  engine::AnimationCurve fadeInCurve;
  float fadeOutTime = 2.0f;
  engine::AnimationCurve fadeOutCurve;

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Camera> camera;
  // The value shown.
  float currentValue = 0.0f;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float TargetValue() const;
  void UpdateText();
  engine::Routine Fade(bool skip, float duration);
};

}  // namespace KORVEX::Actors
