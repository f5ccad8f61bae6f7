#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace KORVEX {

// Quits the application, from the click of the button on its object when so set.
class QuitGameButton : public engine::Behaviour {
  ENGINE_COMPONENT(QuitGameButton)

 public:
  bool useOnClickEvent = true;
  engine::Ref<engine::Button> button;

  void OnButtonClick();

  void Awake() override;
};

}  // namespace KORVEX
