#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Counts the number its text shows up from what it showed last, 1000 a second in real time,
// once; at the end it ends the slide animation it belongs to and disables itself. Whole numbers
// without thousands separators.
class CountAnimation : public engine::Behaviour {
  ENGINE_COMPONENT(CountAnimation)

 public:
  engine::Ref<engine::TextGraphic> text;
  // The number to reach.
  float originalValue = 0.0f;
  // The number shown.
  float targetValue = 0.0f;
  bool actNow = false;
  bool endedAnimation = false;
  engine::Ref<engine::AudioSource> countingAudioSource;

  // Takes the number the text shows (sign, thousands separators and decimal mark of the current
  // culture; 0 when it is not a number) as the one to reach, and shows "0".
  void GetNumber();
  void Count();
  bool counting() const { return actNow && !endedAnimation; }

  void Awake() override;
  void Update() override;

 private:
  void Show(float value);
  void End();
};
