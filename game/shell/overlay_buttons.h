#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace SolvaneGames::Managers {
class UIManager;
}

// Opens the advert canvas, and closes it once its button sound has played. Each enable switches
// the first game-state setter on its object or below on while a round is under way or over
// (RUNNING, RUNNING_WITH_CURSOR, UIACTIVE, GAMEOVER) and off before it and while paused.
class AdCanvasButton : public engine::Behaviour {
  ENGINE_COMPONENT(AdCanvasButton)

 public:
  engine::Ref<engine::AudioSource> buttonAudio;

  void OnButtonDown();
  // From the frame of the click on, once per frame: closes the canvas when the sound has ended.
  void OnBackButtonDown();

  void OnEnable() override;

 private:
  engine::Routine CloseAfterSound();
};

// Opens the privacy policy: its own template at the scene root when it has one, else through the
// UI manager's channel; with neither it does nothing. Going back plays the button sound and closes
// the policy through the UI manager once the sound has ended.
class PrivacyPolicyButton : public engine::Behaviour {
  ENGINE_COMPONENT(PrivacyPolicyButton)

 public:
  engine::Ref<engine::AudioSource> buttonAudio;
  engine::Ref<engine::SceneObject> guiPrefab;
  engine::Ref<engine::SceneObject> guiInstance;
  // Found when created.
  engine::Ref<SolvaneGames::Managers::UIManager> uiManager;

  void OnButtonClicked();
  void OnBackButtonClicked();

  void Awake() override;

 private:
  engine::Routine CloseAfterSound();
};

// A privacy button shown only while one of `canvases` is enabled: every `canvasPollRate` seconds
// of real time while enabled, its button, its graphic and `buttonText` are enabled exactly then.
class UserPrivacyPolicyButton : public engine::Behaviour {
  ENGINE_COMPONENT(UserPrivacyPolicyButton)

 public:
  float canvasPollRate = 0.25f;
  std::vector<engine::Ref<engine::Canvas>> canvases;
  engine::Ref<engine::Text> buttonText;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WatchCanvases();

  engine::Ref<engine::Button> button_;
  engine::Ref<engine::Graphic> graphic_;
  engine::RoutineHandle watching_;
};

// Whether `source` is absent or has stopped playing.
bool SoundEnded(const engine::Ref<engine::AudioSource>& source);
