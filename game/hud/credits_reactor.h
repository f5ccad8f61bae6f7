#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// Something that reacts to a balance value; the scene binds it to a source of balances.
class CreditsReactor : public engine::Behaviour {
 public:
  virtual void HandleReaction(int value) = 0;

 protected:
  CreditsReactor() = default;
  CreditsReactor(const CreditsReactor&) = default;
};

// Shows the value with thousands separators ("###,###,###,###,##0") in the label of its object.
class CreditsReactor_ChipsDisplay : public CreditsReactor {
  ENGINE_COMPONENT(CreditsReactor_ChipsDisplay)

 public:
  engine::Ref<engine::RichTextLabel> label;

  void HandleReaction(int value) override;
  void Awake() override { label = GetComponent<engine::RichTextLabel>(); }
};

// Lets its object's button be pressed only while the value is above 0.
class CreditsReactor_StartGameButton : public CreditsReactor {
  ENGINE_COMPONENT(CreditsReactor_StartGameButton)

 public:
  engine::Ref<engine::Button> button;

  void HandleReaction(int value) override;
  void Awake() override { button = GetComponent<engine::Button>(); }
};
