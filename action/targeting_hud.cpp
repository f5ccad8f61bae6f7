/*
 * Places each tracked object's reticle on the HUD and turns a press on it into a fire request. The
 * HUD finds the player on enabling; a tracker then finds the HUD, copies its reticle and hands
 * itself to the copy's reticle component. In late update the tracker moves the copy and tests the
 * line to the player, while the reticle component checks the fire input in its own update and
 * messages the player's object.
 */
#include "action/targeting_hud.h"

#include <fmt/format.h>

#include "engine/core/component_of.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "foundation/kit/extension_methods.h"
#include "game/player/player_markers.h"

namespace {

// Moves the element so that its pivot lies on the screen point.
void PlaceOnScreenPoint(engine::RectTransform& element, engine::Vector2 screenPoint) {
  const engine::Rect onScreen = element.screenRect();
  // The pivot is a fraction of the rectangle: at (100, 200), sized 40 by 20, a pivot of (0.5, 0.5)
  // lies at (120, 210).
  const engine::Vector2 pivotOnScreen =
      engine::Vector2(onScreen.x, onScreen.y) + element.pivot * engine::Vector2(onScreen.width, onScreen.height);
  const auto parent = element.transform().parent();
  const auto parentRect = engine::ComponentOf<engine::RectTransform>(parent);
  if (!parentRect) {
    element.anchoredPosition += screenPoint - pivotOnScreen;
    return;
  }
  const auto target = parentRect->ScreenToLocalPoint(screenPoint);
  // Both points go through the parent's space, so the difference is in the units of the anchored
  // position even where the parent is scaled. If either conversion gives nothing, the element
  // stays put.
  const auto current = parentRect->ScreenToLocalPoint(pivotOnScreen);
  if (target && current) element.anchoredPosition += *target - *current;
}

}  // namespace

void TargetingHUD::OnEnable() {
  const auto found = engine::FindObjectOfType<Player>();
  player = found ? engine::Ref<engine::Transform>(found->transform()) : engine::Ref<engine::Transform>();
}

void TargetingHUDTracker::OnEnable() {
  hud_ = engine::FindObjectOfType<TargetingHUD>();
  if (!hud_) {
    engine::Log::Error("Could not locate TargetingHUD");
    return;
  }
  // A tracker enabled again looks up the HUD anew but keeps the reticle it already has.
  if (!reticleInstance && hud_->targetReticlePrefab) CreateReticle();
}

void TargetingHUDTracker::CreateReticle() {
  const engine::Ref<engine::SceneObject> original = hud_->targetReticlePrefab;
  engine::SceneObject& copy = engine::Instantiate(original, original->transform().parent());
  // The instance id tells the copies apart: "Reticle" with id 42 becomes "Reticle (42)".
  copy.SetName(fmt::format("{0} ({1})", original->name(), copy.GetInstanceID()));
  reticleInstance = copy;
  reticle_ = copy.GetComponent<TargetingHUDReticle>();
  image_ = copy.GetComponent<engine::Image>();
  if (image_) image_->color = coldColor;
  if (reticle_) reticle_->tracker = *this;
  copy.SetActive(true);
  outlines_ = copy.GetComponentsInChildren<engine::Outline>(true);
}

void TargetingHUDTracker::LateUpdate() {
  if (!reticleInstance) return;
  if (camera_) {
    const engine::Vector3 screen = camera_->WorldToScreenPoint(transform().position());
    if (const auto rect = reticleInstance->GetComponent<engine::RectTransform>()) {
      PlaceOnScreenPoint(*rect, {screen.x, screen.y});
    }
  }
  const bool clearLine =
      hud_ && ExtensionMethods::HasLineOfSight(transform(), hud_->player, hud_->layerMask, hud_->fireDistance);
  const auto transition = reticle_ ? reticle_->reticleTransition : engine::Ref<CanvasGroupTransition>();
  if (transition) transition->SetEnabled(clearLine);
  if (clearLine) TurnHot();
}

void TargetingHUDTracker::TurnHot() {
  if (image_) image_->color = hotColor;
  // The first outline doubles as the record of the switch: once it is off, later frames with a
  // clear line return here.
  if (outlines_.empty() || !outlines_.front() || !outlines_.front()->enabled()) return;
  outlines_.front()->SetEnabled(false);
  for (std::size_t i = 1; i < outlines_.size(); ++i) {
    if (outlines_[i]) outlines_[i]->SetEnabled(true);
  }
}

void TargetingHUDTracker::OnDestroy() {
  if (reticleInstance) engine::Destroy(reticleInstance);
}

void TargetingHUDReticle::Awake() {
  engine::Input::SetTouchesActAsMouse(true);
  rectTransform = GetComponent<engine::RectTransform>();
  player_ = engine::FindObjectOfType<Player>();
  reticleTransition = GetComponent<CanvasGroupTransition>();
}

void TargetingHUDReticle::Update() {
  // The pointer test comes last, so the remembered pointer position changes only on a press with a
  // player and a tracker present, unless others call the test.
  if (!player_ || !tracker || !engine::Input::GetButtonDown(Player::fireAxis) || !IsMouseInsideRect()) return;
  player_->sceneObject().BroadcastMessage("RequestFire", engine::MessageArgument(tracker->transform()));
}

bool TargetingHUDReticle::IsMouseInsideRect() {
  if (!rectTransform) return false;
  localMousePosition_ = rectTransform->ScreenToLocalPoint(engine::Input::mousePosition());
  return localMousePosition_ && rectTransform->rect().Contains(*localMousePosition_);
}
