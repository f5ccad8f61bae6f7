#pragma once

#include <map>
#include <string>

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

// Which child transform (by name) plays each bone of a model.
struct Avatar final : DataAsset {
  bool isHuman = false;
  std::map<HumanBodyBones, std::string> boneNames;
};

}  // namespace engine
