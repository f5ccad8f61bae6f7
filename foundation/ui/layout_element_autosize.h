#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

// Sizes its layout element from the height of the bar it sits in, every frame: minimum height =
// bar height x `heightMuliplier`, minimum width = bar height x `widthMuliplier`. An element set to
// be ignored by layout collapses its own rectangle to nothing instead.
class LayoutElementAutosize : public engine::Behaviour {
  ENGINE_COMPONENT(LayoutElementAutosize)

 public:
  float widthMuliplier = 0.85f;
  float heightMuliplier = 1.0f;
  // The group's rectangle unless set.
  engine::Ref<engine::RectTransform> parentRectTransform;
  // The horizontal group on its object or its nearest parent unless set.
  engine::Ref<engine::HorizontalLayoutGroup> parentGroup;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::LayoutElement> layoutElement;

  void Awake() override;
  void Update() override;
};
