/*
 * Small independent components that fit the picture to the screen. One acts once at start; the
 * others recompute their result every frame, so a changed aspect ratio or fill shows at their next
 * update.
 */
#include "game/hud/display_layout.h"

#include "engine/fx/camera.h"
#include "engine/fx/display.h"
#include "engine/text/number_format.h"

void CasinoGameDisplay::Start() {
  const engine::Ref<engine::Camera> camera = GetComponent<engine::Camera>();
  if (!camera) return;
  const auto displays = engine::Display::displays();
  const int target = camera->targetDisplay;
  if (target >= 0 && static_cast<std::size_t>(target) < displays.size())
    displays[static_cast<std::size_t>(target)].Activate();
}

void ProgressMeter::Update() {
  if (MeterImage && MeterLabel) MeterLabel->text = engine::ToText(MeterImage->fillAmount() * 100.0f, "0");
}

void AspectRatio43Mover::Update() {
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) return;
  const float aspect = camera->aspect();
  engine::Vector3 position = transform().position();
  // 4:3 is about 1.33 and takes the first distance; 16:9 is about 1.78 and takes the second.
  position.z = aspect < 1.5f ? Dist43 : aspect < 1.8f ? Dist169 : Dist189;
  transform().SetPosition(position);
}

void GridItemScale::Update() {
  if (const engine::Ref<engine::Camera> camera = engine::Camera::main()) CameraAspect = camera->aspect();
  // A 16:10 screen has the ratio 1.6 and so gets the smaller tiles.
  const float cell = CameraAspect >= 1.55f && CameraAspect < 1.65f ? 215.0f : 256.0f;
  if (GridLayout) GridLayout->cellSize = {cell, cell};
}
