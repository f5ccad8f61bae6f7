#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/math/gradient.h"
#include "engine/ui/text.h"
#include "foundation/kit/ranged_value.h"

// Holds the glow ranges of the rich text label on its own object for the scene; nothing applies
// them.
class RichTextGlowTransition : public engine::Behaviour {
  ENGINE_COMPONENT(RichTextGlowTransition)

 public:
  engine::Gradient _colorRange;
  KORVEX::RangedFloat _offsetRange;
  KORVEX::RangedFloat _innerRange;
  KORVEX::RangedFloat _outerRange;
  KORVEX::RangedFloat _powerRange;

  const engine::Ref<engine::RichTextLabel>& textField() const { return textField_; }

  void Awake() override { textField_ = GetComponent<engine::RichTextLabel>(); }

 private:
  engine::Ref<engine::RichTextLabel> textField_;
};
