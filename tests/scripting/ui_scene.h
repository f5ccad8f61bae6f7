#pragma once

#include <string>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/fx/screen.h"
#include "engine/math/rect.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace scripting_test {

// A screen-space canvas covering the 800 x 600 screen that these helpers set.
inline engine::SceneObject& ScreenCanvas(engine::SceneObject& object) {
  engine::Screen::SetResolution(800, 600);
  object.AddComponent<engine::RectTransform>();
  object.AddComponent<engine::Canvas>();
  return object;
}

// A button with an image (so pointer ray casts hit it) at a screen rectangle of its canvas.
inline engine::Button& ButtonAt(engine::SceneObject& object, engine::SceneObject& canvas, engine::Rect at) {
  object.transform().SetParent(canvas.transform(), false);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = engine::Vector2(0.0f);
  rect.anchoredPosition = at.Position();
  rect.sizeDelta = at.Size();
  object.AddComponent<engine::Image>();
  return object.AddComponent<engine::Button>();
}

}  // namespace scripting_test
