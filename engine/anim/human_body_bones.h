#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"

namespace engine {

// The bones a humanoid avatar maps to transforms of its model.
enum class HumanBodyBones {
  Hips,
  LeftUpperLeg,
  RightUpperLeg,
  LeftLowerLeg,
  RightLowerLeg,
  LeftFoot,
  RightFoot,
  Spine,
  Chest,
  UpperChest,
  Neck,
  Head,
  LeftShoulder,
  RightShoulder,
  LeftUpperArm,
  RightUpperArm,
  LeftLowerArm,
  RightLowerArm,
  LeftHand,
  RightHand,
  LeftToes,
  RightToes,
  LeftEye,
  RightEye,
  Jaw,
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
