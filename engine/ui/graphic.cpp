/*
 * Keeps a drawn element's tint moving through cross-fades and decides whether a screen point hits
 * it. CrossFadeColor starts a fade from the present tint and registers the element with the UI
 * module; AdvanceFade then steps it until it ends. Raycast combines the element's own state, its
 * canvas, its rectangle and the canvas groups above it.
 */
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"

namespace engine {

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) sceneObject().AddComponent<RectTransform>();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useRGB && !useAlpha) return;
  if (!useRGB) target = Color(tint_.r, tint_.g, tint_.b, target.a);
  if (!useAlpha) target.a = tint_.a;
  // The negated test also sends a NaN duration down the immediate path. Dropping the fade keeps it
  // from overwriting the tint set here.
  if (!(duration > 0) || !sceneObject().activeInHierarchy()) {
    tint_ = target;
    fade_.reset();
    return;
  }
  // An element already fading is still tracked, so a new fade replaces the old one without
  // registering twice.
  const bool wasFading = fade_.has_value();
  fade_.emplace(tint_, target, duration, ignoreTimeScale);
  if (!wasFading) UiModule::Current().TrackFade(*this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, /*useAlpha=*/true,
                 /*useRGB=*/false);
}

bool Graphic::AdvanceFade(float deltaTime, float unscaledDeltaTime) {
  if (!fade_) return false;
  tint_ = fade_->Advance(deltaTime, unscaledDeltaTime);
  if (fade_->finished()) fade_.reset();
  return fade_.has_value();
}

Ref<RectTransform> Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Ref<Canvas> Graphic::canvas() const { return GetComponentInParent<Canvas>(/*includeInactive=*/true); }

bool Graphic::Raycast(Vector2 screenPoint) const {
  if (!raycastTarget || !isActiveAndEnabled()) return false;
  Canvas* onCanvas = canvas().get();
  if (!onCanvas || !onCanvas->isActiveAndEnabled() || onCanvas->rootCanvas()->renderMode == RenderMode::WorldSpace) {
    return false;
  }
  RectTransform* rect = rectTransform().get();
  return rect && rect->ContainsScreenPoint(screenPoint) && CanvasGroupsAbove(sceneObject()).blocksRaycasts;
}

}  // namespace engine
