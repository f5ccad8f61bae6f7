#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

// Shows `sliderFill` only while the slider on its own object is above 0, every frame.
class ProgressSlider : public engine::Behaviour {
  ENGINE_COMPONENT(ProgressSlider)

 public:
  engine::Ref<engine::Image> sliderFill;
  // Not used.
  engine::Ref<engine::RichTextLabel> sliderText;
  engine::Ref<engine::Slider> slider;

  void OnEnable() override;
  void Update() override;
};

// The image's fill as a percentage on the rich text label of its own object, every frame, in a
// float's shortest general form (0.5 shows as 50, 0.333 as 33.3).
class FillPercentLabel : public engine::Behaviour {
 public:
  engine::Ref<engine::RichTextLabel> m_ProgressText;
  engine::Ref<engine::Image> m_ProgressBarImage;

  void Awake() override { m_ProgressText = GetComponent<engine::RichTextLabel>(); }
  void Update() override;

 protected:
  FillPercentLabel() = default;
};

class ValueToPercent final : public FillPercentLabel {
  ENGINE_COMPONENT(ValueToPercent)
};

class ValueToPercentRichText final : public FillPercentLabel {
  ENGINE_COMPONENT(ValueToPercentRichText)
};

// The image's fill (or, without an image, the slider's value) as a whole percentage written with
// `formatString`, on the plain label of its own object, every frame.
class ValueToPercentText : public engine::Behaviour {
  ENGINE_COMPONENT(ValueToPercentText)

 public:
  std::string formatString = "0";
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Image> progressBarImage;
  engine::Ref<engine::Slider> progressBarSlider;

  void Awake() override;
  void Update() override;
};
