/*
 * Marks interface controls with a shared layer and tag, and gives the pointer something to hit on
 * them. The bulk call walks a subtree and hands each selectable to the single-control call. That
 * call registers the layer and tag names itself, so callers need no setup step first.
 */
#include "content/scenes/activity_controls.h"

#include "engine/core/layer_mask.h"
#include "engine/core/tags.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace content {
namespace {

constexpr int kActivityLayer = 8;
constexpr const char* kActivityLayerName = "UIControl";
constexpr const char* kActivityTag = "userinputcontrol";
// The size of a control that had no rectangle of its own.
constexpr engine::Vector2 kControlSize{160.0f, 40.0f};

}  // namespace

void RegisterActivityLayer() {
  engine::LayerMask::SetLayerName(kActivityLayer, kActivityLayerName);
  engine::Tags::Add(kActivityTag);
}

void CountsAsActivity(engine::SceneObject& control) {
  RegisterActivityLayer();
  control.SetLayer(kActivityLayer);
  control.SetTag(kActivityTag);
  // Comes before the image, which covers this rectangle; a control that already has one keeps its
  // own size.
  if (!control.GetComponent<engine::RectTransform>()) {
    control.AddComponent<engine::RectTransform>().sizeDelta = kControlSize;
  }
  // Any kind of graphic counts as a target, so a control that already has one gets no second.
  if (!control.GetComponent<engine::Graphic>()) control.AddComponent<engine::Image>();
}

void CountControlsAsActivity(engine::SceneObject& root) {
  for (const engine::Ref<engine::Selectable>& control : root.GetComponentsInChildren<engine::Selectable>(true)) {
    CountsAsActivity(control->sceneObject());
  }
}

}  // namespace content
