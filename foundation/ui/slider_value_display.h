#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"

// A slider and the rich text field beside it kept in step while enabled: a slider change writes
// the field (a whole percentage with separators, or the value with two decimals) and a submitted
// text moves the slider (a percentage, or a value cut to the slider's maximum). Text that does
// not read leaves the slider as it is. Disabling removes its own two handlers only, so other
// listeners of the slider keep hearing it.
class SliderValueDisplay : public engine::Behaviour {
  ENGINE_COMPONENT(SliderValueDisplay)

 public:
  // The one on its own object unless set.
  engine::Ref<engine::Slider> slider;
  bool usePercentValue = true;

  const engine::Ref<engine::RichTextInputField>& input() const { return input_; }
  float value() const { return slider ? slider->value() : 0.0f; }
  // The value x 100, truncated.
  int percentValue() const;

  void OnSliderValueChanged(float value);
  void OnTextValueChanged(const std::string& submitted);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::RichTextInputField> input_;
};
