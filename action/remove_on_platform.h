#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// Takes its object out of a build where it does not belong, when created. The game runs on
// Android, so only removeOnAndroid is read; the other two flags belong to other platforms.
class RemoveOnPlatform : public engine::Behaviour {
  ENGINE_COMPONENT(RemoveOnPlatform)

 public:
  bool removeOnAndroid = false;
  bool removeOnIOS = false;
  bool removeOnStandalone = false;
  // Otherwise the object is only deactivated.
  bool destroyInsteadOfDeactivate = false;

  void Awake() override;
};
