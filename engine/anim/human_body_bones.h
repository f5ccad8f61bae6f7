#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"

namespace engine {

// The bones a humanoid avatar maps to transforms of its model, numbered as scene data stores
// them: the upper chest came later and sits after the jaw.
enum class HumanBodyBones {
  Hips = 0,
  LeftUpperLeg = 1,
  RightUpperLeg = 2,
  LeftLowerLeg = 3,
  RightLowerLeg = 4,
  LeftFoot = 5,
  RightFoot = 6,
  Spine = 7,
  Chest = 8,
  Neck = 9,
  Head = 10,
  LeftShoulder = 11,
  RightShoulder = 12,
  LeftUpperArm = 13,
  RightUpperArm = 14,
  LeftLowerArm = 15,
  RightLowerArm = 16,
  LeftHand = 17,
  RightHand = 18,
  LeftToes = 19,
  RightToes = 20,
  LeftEye = 21,
  RightEye = 22,
  Jaw = 23,
  UpperChest = 24,
};

// The transforms (by name, under the animator's object) that make up a model's skeleton: those
// `skeleton` lists plus, for a humanoid, the one that plays each mapped bone. The animator poses
// exactly these.
struct Avatar final : DataAsset {
  bool isHuman = false;
  std::map<HumanBodyBones, std::string> boneNames;
  std::vector<std::string> skeleton;
};

}  // namespace engine
