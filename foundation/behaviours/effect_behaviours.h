#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/fx/camera.h"
#include "engine/fx/material.h"
#include "engine/fx/renderer.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/button.h"
#include "foundation/kit/ranged_value.h"
#include "foundation/utils/callback_trigger.h"

// Once per lifetime, from its first frame: after `startDelay` seconds of game time the mixer
// blends to `fadeSnapshot` over `transitionTime`, and once that time has passed the callbacks run.
class AudioSnapshotTransition : public engine::Behaviour {
  ENGINE_COMPONENT(AudioSnapshotTransition)

 public:
  engine::AudioMixerSnapshotPtr fadeSnapshot;
  float startDelay = 1.0f;
  float transitionTime = 1.0f;
  std::vector<CallbackTrigger> postTransitionActions;

  void Start() override;

 private:
  engine::Routine Transition();
};

// Fades the glow ("_EmissionColor") of its renderer's own material along a curve, after a delay
// of game time, on each TriggerFade; a second call runs a second fade alongside.
class EmissionFader : public engine::Behaviour {
  ENGINE_COMPONENT(EmissionFader)

 public:
  float fadeDelay = 2.0f;
  float fadeDuration = 5.0f;
  engine::AnimationCurve fadeCurve;
  bool disableAfterFade = false;
  engine::Color startColor;
  engine::MaterialPtr material;
  engine::Ref<engine::Renderer> render;

  void TriggerFade();

  void Awake() override;
  void Start() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  engine::Routine Fade(float delay);
};

// Turns a named input button into scene events: down first, so a press and release in one frame
// raise only the down event.
class InputAxisEventTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(InputAxisEventTrigger)

 public:
  std::string InputButtonAxis = "Fire1";
  bool buttonDown = true;
  bool buttonUp = true;
  engine::SceneEvent<> onButtonDown;
  engine::SceneEvent<> onButtonUp;

  void Update() override;
};

// Burns its particle systems for a random time, then stops their emission, sends "Extinguish"
// to its object and children, lets the last particles die out and destroys its object.
class ParticleSystemDestuctor : public engine::Behaviour {
  ENGINE_COMPONENT(ParticleSystemDestuctor)

 public:
  float minDuration = 8.0f;
  float maxDuration = 10.0f;
  float m_MaxLifetime = 0.0f;
  bool m_EarlyStop = false;

  // Ends the burning on the next frame.
  void Stop() { m_EarlyStop = true; }

  void Start() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  engine::Routine BurnOut();
};

// Raises the game's pause channel with true on each click; the game manager pauses the round.
class PauseButton : public engine::Behaviour {
  ENGINE_COMPONENT(PauseButton)

 public:
  engine::Ref<engine::Button> button() const { return button_; }
  void OnButtonClick();

  void Awake() override;

 private:
  engine::Ref<engine::Button> button_;
};

// Switches on one of its cameras (and its audio listener) when created: the first in about
// two thirds of the starts by default, else any drawn uniformly. With no cameras it logs an
// error and switches nothing on.
class RandomCamera : public engine::Behaviour {
  ENGINE_COMPONENT(RandomCamera)

 public:
  KORVEX::RangedFloat altCameraChance{0.335f, 1.0f};
  std::vector<engine::Ref<engine::Camera>> cameras;

  void Awake() override;
};
