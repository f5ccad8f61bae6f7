#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace KORVEX {

// Shows a sprite drawn from `sprites` on the image of its object, at the moments it is set to.
// With no sprites the image keeps its own.
class ImageRandomSprite : public engine::Behaviour {
  ENGINE_COMPONENT(ImageRandomSprite)

 public:
  std::vector<std::string> sprites;
  bool setWhenCreated = false;
  bool setWhenEnabled = true;
  bool setWhenStarted = false;
  engine::Ref<engine::Image> image;

  void SetImageSprite();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
};

}  // namespace KORVEX
