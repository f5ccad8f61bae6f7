#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"

// A creature template's animator controller: the parameters the creatures read and write
// ("Move", "Idle", "Attack", "Pitch", "Turn", "OnGround") and one state per name on the base
// layer, each playing a clip of one second.
struct CreatureState {
  std::string name;
  bool loops = true;
};
engine::AnimatorControllerPtr CreatureAnimatorController(const std::vector<CreatureState>& states);
