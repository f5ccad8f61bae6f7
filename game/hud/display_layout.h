#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

// Activates the display that the camera on its object targets, when it first runs; a display
// that is not connected is left alone.
class CasinoGameDisplay : public engine::Behaviour {
  ENGINE_COMPONENT(CasinoGameDisplay)

 public:
  void Start() override;
};

// Shows the meter image's fill as a whole percent without the sign ("0" of fill x 100).
class ProgressMeter : public engine::Behaviour {
  ENGINE_COMPONENT(ProgressMeter)

 public:
  engine::Ref<engine::Image> MeterImage;
  engine::Ref<engine::Text> MeterLabel;
  float previousValue = -1.0f;
  float currentValue = 0.0f;
  float maxValue = 100.0f;

  void Update() override;
};

// Puts its object at the world depth that suits the main camera's aspect ratio: below 1.5
// `Dist43`, below 1.8 `Dist169`, else `Dist189`.
class AspectRatio43Mover : public engine::Behaviour {
  ENGINE_COMPONENT(AspectRatio43Mover)

 public:
  float Dist43 = -15.0f;
  float Dist169 = -13.85f;
  float Dist189 = -16.0f;

  void Update() override;
};

// Tiles of 215 x 215 for an aspect from 1.55 to below 1.65, else 256 x 256, in the grid of its
// object. The aspect is the main camera's, else the last one stored.
class GridItemScale : public engine::Behaviour {
  ENGINE_COMPONENT(GridItemScale)

 public:
  float CameraAspect = 0.0f;
  engine::Ref<engine::GridLayoutGroup> GridLayout;

  void Awake() override { GridLayout = GetComponent<engine::GridLayoutGroup>(); }
  void Update() override;
};
