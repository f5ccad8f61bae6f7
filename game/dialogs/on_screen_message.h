#pragma once

#include <string_view>

#include "engine/anim/animation.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// A pooled floating text: each time it is taken from its pool its animation plays once, and then
// the object goes back to its pool. The template's animation alone decides how long it stays.
class OnScreenMessage : public engine::Behaviour {
  ENGINE_COMPONENT(OnScreenMessage)

 public:
  engine::Ref<engine::RichTextLabel> messageTextField;
  engine::Ref<engine::Animation> anim;

  void SetMessage(std::string_view message);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
