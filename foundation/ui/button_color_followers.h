#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

// The colour a button's state lends to what follows it: its normal colour while it accepts input,
// its disabled colour otherwise.
engine::Color ButtonStateColor(const engine::Selectable& button);

// Colours the graphic on its own object by `sourceButton`'s state every frame: only the alpha
// (keeping the graphic's own colour, taken when enabled), that colour plus the state colour, or
// the state colour itself. A graphic brighter than white is reset to white when enabled.
class GraphicUseButtonColor : public engine::Behaviour {
  ENGINE_COMPONENT(GraphicUseButtonColor)

 public:
  engine::Ref<engine::Selectable> sourceButton;
  bool alphaOnly = true;
  bool blendColors = false;
  engine::Ref<engine::Graphic> graphic;
  engine::Color baseColor = engine::Color::White();

  void OnEnable() override;
  void Update() override;
};

// Colours `targetGraphic` after `sourceGraphic` every frame: the source's alpha on the target's
// starting colour, their sum, or the source's colour. Unset, the source is the first graphic on
// the object or its parents (else its children) and the target the graphic on the object.
class GraphicUseGraphicColor : public engine::Behaviour {
  ENGINE_COMPONENT(GraphicUseGraphicColor)

 public:
  engine::Ref<engine::Graphic> sourceGraphic;
  engine::Ref<engine::Graphic> targetGraphic;
  bool blendColors = true;
  bool alphaOnly = false;
  engine::Color startColor = engine::Color::White();

  void OnEnable() override;
  void Update() override;
};

// Colours the image on its own object by `gradient` at its fill amount, every frame.
class ImageFillGradient : public engine::Behaviour {
  ENGINE_COMPONENT(ImageFillGradient)

 public:
  engine::Gradient gradient;
  engine::Ref<engine::Image> image;

  void Start() override;
  void Update() override;
};

// Colours the image on its own object by `sourceButton`'s state, every frame.
class ImageUseButtonColor : public engine::Behaviour {
  ENGINE_COMPONENT(ImageUseButtonColor)

 public:
  engine::Ref<engine::Selectable> sourceButton;
  engine::Ref<engine::Image> thisImage;

  void Start() override;
  void Update() override;
};

// Sets its image's colour when a scene binding asks.
class SetImageColor : public engine::Behaviour {
  ENGINE_COMPONENT(SetImageColor)

 public:
  engine::Ref<engine::Image> image;
  engine::Color color = engine::Color::Red();

  void SetColor();

  void Awake() override;
};
