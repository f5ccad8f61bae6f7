#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/human_body_bones.h"
#include "engine/core/data_asset.h"

namespace engine {

// The bones an input of a mixer drives: humanoid bones, and other transforms by name; no mask
// drives the whole body. Poses are not drawn, so a mask changes no weight.
struct AvatarMask final : DataAsset {
  std::set<HumanBodyBones> humanBones;
  std::vector<std::string> transforms;
};

using AvatarMaskPtr = std::shared_ptr<const AvatarMask>;

}  // namespace engine
