/*
 * Polls sliders and images on each update and writes what they hold to a fill image or a label.
 */
#include "foundation/ui/progress_displays.h"

#include "engine/math/numeric_conversion.h"
#include "engine/text/number_format.h"

void ProgressSlider::OnEnable() { slider = GetComponent<engine::Slider>(); }

void ProgressSlider::Update() {
  if (slider && sliderFill) sliderFill->SetEnabled(slider->value() > 0.0f);
}

void FillPercentLabel::Update() {
  if (m_ProgressText && m_ProgressBarImage)
    m_ProgressText->text = engine::ToText(m_ProgressBarImage->fillAmount() * 100.0f);
}

void ValueToPercentText::Awake() { progressText = GetComponent<engine::Text>(); }

void ValueToPercentText::Update() {
  if (!progressText) return;
  float percent = 0.0f;
  // The image wins when both sources are set; with neither, the label keeps its text.
  if (progressBarImage) {
    percent = progressBarImage->fillAmount() * 100.0f;
  } else if (progressBarSlider) {
    percent = progressBarSlider->value() * 100.0f;
  } else {
    return;
  }
  // Drops the fraction before formatting: a fill of 0.456 becomes 45.6 and shows as 45.
  progressText->text = engine::ToText(engine::FloatToInt(percent), formatString);
}
