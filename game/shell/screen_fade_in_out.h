#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

// A timed full-screen fade from one scene to the next, on real time: after `DelayTime` (or once
// the audio has played a quarter second, which also removes the preload canvas) the image on its
// object fades to clear, the scene shows for `DisplayTime`, the image fades to opaque black, and
// the scene named `NextScene` replaces this one (an empty name stays black). Each fade moves the
// colour by the part (frame time / speed) of what is left; without the fade it is immediate.
class ScreenFadeInOut : public engine::Behaviour {
  ENGINE_COMPONENT(ScreenFadeInOut)

 public:
  bool m_waitForAudioSource = false;
  engine::Ref<engine::AudioSource> m_audioSource;
  engine::Ref<engine::SceneObject> m_preloadCanvas;
  float DelayTime = 1.0f;
  bool DoFadeIn = true;
  float FadeInSpeed = 0.5f;
  bool DoFadeOut = true;
  float FadeOutSpeed = 0.5f;
  float DisplayTime = 3.0f;
  std::string NextScene;
  bool sceneStarting = false;
  bool sceneEnding = false;

  // One step of the fade to black; the next scene loads once it is opaque.
  void FadeOut();
  void LoadNextScene();

  void Awake() override { image_ = GetComponent<engine::Image>(); }
  void OnEnable() override;
  void Update() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  engine::Routine StartScene();
  void FadeIn();
  void EndScene();

  engine::Ref<engine::Image> image_;
};
