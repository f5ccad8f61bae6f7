#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace KORVEX::EditorTools {

// A button whose colour tint reaches every graphic of its object and its children, not only its
// target graphic. Other transition kinds are refused with an error.
class QuarnButton : public engine::Button {
  ENGINE_COMPONENT(QuarnButton)

 public:
  // The graphics of its object and all its children, gathered on first use and then kept.
  const std::vector<engine::Ref<engine::Graphic>>& Graphics();

 protected:
  void DoStateTransition(engine::SelectionState state, bool instant) override;

 private:
  std::vector<engine::Ref<engine::Graphic>> m_graphics;
  bool gathered_ = false;
};

// A data asset holding one number for scenes; no code reads it.
struct FloatVariable {
  float Value = 0.0f;
};

}  // namespace KORVEX::EditorTools
