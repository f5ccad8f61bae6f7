#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/color_fade.h"
#include "engine/ui/ui_module.h"

namespace engine {

class Canvas;
class RectTransform;

// The base of every drawn UI element. `color` is the element's own colour; cross-fades animate
// a separate tint that a renderer multiplies in (white by default), so game code that reads or
// sets `color` is not disturbed by transitions. An element gets a RectTransform when it wakes.
class Graphic : public Behaviour {
 public:
  Color color = Color::White();
  // Whether the element can be hit by pointer ray casts.
  bool raycastTarget = true;

  void Awake() override;

  // Fades the tint to `target` over `duration` seconds of real time (`ignoreTimeScale`) or game
  // time; 0, or an inactive element, sets it at once. `useAlpha` false keeps the tint's alpha,
  // `useRGB` false its red, green and blue.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  Color tint() const { return tint_; }
  // What a renderer draws: the colour times the tint.
  Color drawnColor() const { return color * tint_; }

  Ref<RectTransform> rectTransform() const;
  // The nearest canvas on this object or its parents.
  Ref<Canvas> canvas() const;
  // Whether a pointer at the screen point hits this element: active and enabled, a raycast
  // target, on an enabled screen-space canvas, inside its rectangle, and no canvas group above
  // turns raycasts off.
  virtual bool Raycast(Vector2 screenPoint) const;

  // Moves a running cross-fade on by one frame; false once it has ended. The UI pass calls it.
  bool AdvanceFade(float deltaTime, float unscaledDeltaTime);

 protected:
  Graphic() = default;

 private:
  Color tint_ = Color::White();
  std::optional<ColorFade> fade_;
  detail::UiModuleLink uiModule_;
};

}  // namespace engine
