/*
 * Carries a changed check box or slider value to the screen and then to the preference field. A
 * set CheckboxField takes precedence over SliderField, and with neither set nothing happens. The
 * label is refreshed first, then the value goes on as text through SetData.
 */
#include "game/settings/field_value_change_listener.h"

#include <cstdint>

#include "engine/math/numeric_conversion.h"
#include "engine/text/composite_format.h"
#include "engine/text/number_format.h"
#include "game/profile/player_settings.h"
#include "game/settings/prefs_field.h"

namespace SolvaneGames {

void FieldValueChangeListener::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("UpdateValueLabel", &FieldValueChangeListener::UpdateValueLabel);
}

void FieldValueChangeListener::UpdateValueLabel() {
  const engine::Ref<PrefsField> field = GetComponent<PrefsField>();
  if (CheckboxField) {
    const bool on = CheckboxField->isOn();
    if (const auto label = CheckboxField->GetComponentInChildren<engine::TextGraphic>()) {
      label->color = on ? CheckedColor : UncheckedColor;
    }
    if (field) field->SetData(std::string(FlagText(on)));
  } else if (SliderField) {
    const float value = SliderField->value();
    const auto shown = engine::FloatToInt<std::int32_t>(value * valueMultiplier);
    if (ValueLabel) ValueLabel->text = engine::Format("{0}{1}{2}", Prefix, engine::ToText(shown, "N0"), Suffix);
    // The stored number is the slider's own: 0.5 with a multiplier of 100 shows 50 but stores 0.5.
    if (field) field->SetData(engine::ToText(value));
  }
}

}  // namespace SolvaneGames
