#pragma once

#include <memory>
#include <string>

#include "engine/core/data_asset.h"

namespace engine {

// A sound asset. Only its name and length matter headless; sources share clips.
class AudioClip final : public DataAsset {
 public:
  AudioClip(std::string clipName, float seconds) : length(seconds) { name = std::move(clipName); }

  float length;  // seconds at pitch 1
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
