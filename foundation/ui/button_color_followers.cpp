/*
 * Copies colours onto UI graphics by polling: references are looked up when a component is
 * created, started or enabled, and the followers then write the colour again each frame. Anything
 * else that sets the colour of a followed graphic is therefore overwritten on the next update.
 */
#include "foundation/ui/button_color_followers.h"

engine::Color ButtonStateColor(const engine::Selectable& button) {
  return button.IsInteractable() ? button.colors.normalColor : button.colors.disabledColor;
}

void GraphicUseButtonColor::OnEnable() {
  graphic = GetComponent<engine::Graphic>();
  if (!graphic) return;
  const engine::Color& own = graphic->color;
  // One channel above 1 replaces the whole colour, alpha included: (1.5, 0, 0, 0.5) becomes opaque
  // white. The base colour is read after this, so it holds no channel above 1.
  if (own.r > 1.0f || own.g > 1.0f || own.b > 1.0f || own.a > 1.0f) graphic->color = engine::Color::White();
  baseColor = graphic->color;
}

void GraphicUseButtonColor::Update() {
  if (!sourceButton || !graphic) return;
  const engine::Color state = ButtonStateColor(*sourceButton);
  // Alpha-only is tested first and wins when both flags are set.
  if (alphaOnly) {
    graphic->color = engine::Color(baseColor.r, baseColor.g, baseColor.b, state.a);
  } else if (blendColors) {
    graphic->color = baseColor + state;
  } else {
    graphic->color = state;
  }
}

void GraphicUseGraphicColor::OnEnable() {
  // Only unset references are looked up, so those assigned in the scene are kept, as are earlier
  // finds on a later enable.
  if (!sourceGraphic) sourceGraphic = GetComponentInParent<engine::Graphic>();
  if (!sourceGraphic) sourceGraphic = GetComponentInChildren<engine::Graphic>();
  if (!targetGraphic) targetGraphic = GetComponent<engine::Graphic>();
  if (targetGraphic) startColor = targetGraphic->color;
}

void GraphicUseGraphicColor::Update() {
  if (!sourceGraphic || !targetGraphic) return;
  const engine::Color source = sourceGraphic->color;
  if (alphaOnly) {
    targetGraphic->color = engine::Color(startColor.r, startColor.g, startColor.b, source.a);
  } else if (blendColors) {
    targetGraphic->color = startColor + source;
  } else {
    targetGraphic->color = source;
  }
}

void ImageFillGradient::Start() { image = GetComponent<engine::Image>(); }

void ImageFillGradient::Update() {
  // The fill amount serves as the position on the gradient, so 0.25 takes the colour a quarter of
  // the way along.
  if (image) image->color = gradient.Evaluate(image->fillAmount());
}

void ImageUseButtonColor::Start() { thisImage = GetComponent<engine::Image>(); }

void ImageUseButtonColor::Update() {
  if (sourceButton && thisImage) thisImage->color = ButtonStateColor(*sourceButton);
}

void SetImageColor::Awake() { image = GetComponent<engine::Image>(); }

void SetImageColor::SetColor() {
  if (image) image->color = color;
}
