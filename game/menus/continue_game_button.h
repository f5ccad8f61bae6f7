#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class ContinueGame;

// The continue button: usable while continues are left, showing the continue price.
class ContinueGameButton : public engine::Behaviour {
  ENGINE_COMPONENT(ContinueGameButton)

 public:
  engine::Ref<engine::RichTextLabel> continuesValue;
  engine::SceneEvent<> onClick;
  engine::Ref<engine::Button> button;
  // Found each time the button is enabled.
  engine::Ref<ContinueGame> continueGame;

  void OnButtonClick();
  // Marks the offer as taken.
  void SetValues();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
