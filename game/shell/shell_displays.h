#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/static_reset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

// Shows "v" and the build number every frame (see BuildNumberText). The first live one stays; a
// later one removes its object.
class DisplayBuildID : public engine::Behaviour {
  ENGINE_COMPONENT(DisplayBuildID)

 public:
  static inline engine::Resettable<engine::Ref<DisplayBuildID>> Instance;

  std::int32_t m_buildVersionID = -1;
  // The label on its own object unless set.
  engine::Ref<engine::Text> m_buildIDText;

  std::string GetVersionFromBuildID() const;

  void Awake() override;
  void Update() override;
};

// Switches the canvases on its object and below off when its own canvas is switched off (after
// every frame's updates); switching it on again switches none on.
class CanvasWatcher : public engine::Behaviour {
  ENGINE_COMPONENT(CanvasWatcher)

 public:
  // The canvas on its own object unless set.
  engine::Ref<engine::Canvas> myCanvas;
  std::vector<engine::Ref<engine::Canvas>> watchCanvases;
  bool lastCanvasEnabled = false;

  void Awake() override;
  void LateUpdate() override;
};

// Just before the camera on its object renders, a label on it that reads as a number is
// rewritten with thousands separators: floats in the current culture with two decimals (the
// rewritten text reads back as the same value), integers written plainly.
class FormatFloatText : public engine::Behaviour {
  ENGINE_COMPONENT(FormatFloatText)

 public:
  void Awake() override { label_ = GetComponent<engine::Text>(); }
  void OnPreRender() override;

 private:
  engine::Ref<engine::Text> label_;
};

class FormatIntegerText : public engine::Behaviour {
  ENGINE_COMPONENT(FormatIntegerText)

 public:
  void Awake() override { label_ = GetComponent<engine::Text>(); }
  void OnPreRender() override;

 private:
  engine::Ref<engine::Text> label_;
};

namespace SolvaneGames {

// Plays its child sounds by name: each child object is named after its clip and carries the audio
// source. The first live board stays; a later one removes only its own component.
class AudioBoard : public engine::Behaviour {
  ENGINE_COMPONENT(AudioBoard)

 public:
  static inline engine::Resettable<engine::Ref<AudioBoard>> Instance;

  // A "/" path reaches deeper children; an empty name, an unknown child or one without a source
  // plays nothing.
  void PlaySound(const std::string& clipName);

  void Awake() override;
};

}  // namespace SolvaneGames

// The menu's sounds for the scene; it has no behaviour.
class Soundboard : public engine::Behaviour {
  ENGINE_COMPONENT(Soundboard)

 public:
  engine::Ref<engine::AudioSource> ButtonClick;
  engine::Ref<engine::AudioSource> StartNewGame;
  engine::Ref<engine::AudioSource> ContinueGame;
  engine::Ref<engine::AudioSource> StartAction;
  engine::Ref<engine::AudioSource> NavigateBack;
};
