/*
 * Links a slider and an input field in both directions. Awake finds the two, enabling adds one
 * listener to each, and disabling removes the same pair. The slider's handler formats its value
 * into the field; the submit handler parses the field and sets the slider.
 */
#include "foundation/ui/slider_value_display.h"

#include <optional>

#include "engine/math/numeric_conversion.h"
#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"

void SliderValueDisplay::Awake() {
  if (!slider) slider = GetComponent<engine::Slider>();
  // Without a slider the field stays unset, so no submit listener is added.
  if (slider) input_ = GetComponent<engine::RichTextInputField>();
}

void SliderValueDisplay::OnEnable() {
  if (slider) slider->onValueChanged.AddListener(*this, &SliderValueDisplay::OnSliderValueChanged);
  if (input_) input_->onSubmit.AddListener(*this, &SliderValueDisplay::OnTextValueChanged);
}

void SliderValueDisplay::OnDisable() {
  if (slider) slider->onValueChanged.RemoveListener(*this, &SliderValueDisplay::OnSliderValueChanged);
  if (input_) input_->onSubmit.RemoveListener(*this, &SliderValueDisplay::OnTextValueChanged);
}

// Gives 0 when there is no slider, as value() does.
int SliderValueDisplay::percentValue() const { return engine::FloatToInt(value() * 100.0f); }

void SliderValueDisplay::OnSliderValueChanged(float changed) {
  if (!input_) return;
  // A value of 0.456 shows as 45 in percent mode and as 0.46 otherwise.
  input_->SetText(usePercentValue ? engine::ToText(engine::FloatToInt(changed * 100.0f), "N0")
                                  : engine::ToText(changed, "0.00"));
}

// The field's own text is read, whatever the submit event carried.
void SliderValueDisplay::OnTextValueChanged(const std::string& /*submitted*/) {
  if (!slider || !input_) return;
  if (usePercentValue) {
    if (const std::optional<double> percent = engine::TryParseDecimal(input_->text())) {
      // Undoes the display scaling: a typed 45 sets 0.45.
      slider->SetValue(static_cast<float>(*percent * 0.01));
    }
  } else if (const std::optional<float> typed = engine::TryParseFloat(input_->text())) {
    // Only the upper end is cut here; a low value is passed on as typed.
    slider->SetValue(*typed > slider->maxValue() ? slider->maxValue() : *typed);
  }
}
