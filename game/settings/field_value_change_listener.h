#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace SolvaneGames {

// Bound to a settings control's change: refreshes its label and stores the new value through
// the preference field on its object, when there is one.
class FieldValueChangeListener : public engine::Behaviour {
  ENGINE_COMPONENT(FieldValueChangeListener)

 public:
  // One of the two is set.
  engine::Ref<engine::Toggle> CheckboxField;
  engine::Ref<engine::Slider> SliderField;
  engine::Ref<engine::TextGraphic> ValueLabel;
  float valueMultiplier = 1.0f;
  std::string Prefix;
  std::string Suffix;
  engine::Color UncheckedColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color CheckedColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

  // A check box colours its child label by its state; a slider's label shows Prefix, the value
  // times valueMultiplier as a whole number with thousands separators, and Suffix.
  void UpdateValueLabel();

 private:
  static void RegisterMembers(engine::MemberTable& table);
};

}  // namespace SolvaneGames
