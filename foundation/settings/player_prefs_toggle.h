#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle.h"

// A toggle bound to one local-preference key: restored once, when created (a stored text that is
// not a boolean counts as nothing stored), then each change is stored as "true" or "false".
class PlayerPrefsToggle : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerPrefsToggle)

 public:
  engine::Ref<engine::Toggle> toggleField;
  std::string prefsKeyName;
  bool defaultValue = true;

  void OnValueChanged(bool on);

  void Awake() override;
};
