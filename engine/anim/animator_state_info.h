#pragma once

#include <string_view>

#include "engine/anim/string_to_hash.h"

namespace engine {

// What a layer reports of one state. All zero for "no state" (the next state outside a
// transition).
struct AnimatorStateInfo {
  int shortNameHash = 0;
  int fullPathHash = 0;  // of "<layer name>.<state name>"
  int tagHash = 0;
  float normalizedTime = 0.0f;  // whole loops plus the fraction of the current one
  float length = 0.0f;          // seconds of the state's motion
  float speed = 0.0f;
  bool loop = false;

  bool IsName(std::string_view name) const {
    int hash = StringToHash(name);
    return shortNameHash != 0 && (hash == shortNameHash || hash == fullPathHash);
  }
  bool IsTag(std::string_view tag) const { return shortNameHash != 0 && StringToHash(tag) == tagHash; }
};

struct AnimatorTransitionInfo {
  int destinationNameHash = 0;
  float normalizedTime = 0.0f;  // how far the blend has come, 0 to 1
  float duration = 0.0f;
};

}  // namespace engine
