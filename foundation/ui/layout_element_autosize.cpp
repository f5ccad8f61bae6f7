/*
 * Finds the parent bar once, then derives the element's minimum size from the bar's height on each
 * update.
 */
#include "foundation/ui/layout_element_autosize.h"

void LayoutElementAutosize::Awake() {
  if (!parentGroup) parentGroup = GetComponentInParent<engine::HorizontalLayoutGroup>();
  // Needs the group found just above, unless the rectangle was set by hand.
  if (!parentRectTransform && parentGroup) parentRectTransform = parentGroup->GetComponent<engine::RectTransform>();
  rectTransform = GetComponent<engine::RectTransform>();
  layoutElement = GetComponent<engine::LayoutElement>();
}

void LayoutElementAutosize::Update() {
  if (!layoutElement) return;
  if (layoutElement->ignoreLayout) {
    if (rectTransform) {
      rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 0.0f);
      rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 0.0f);
    }
    return;
  }
  if (!parentRectTransform) return;
  const float height = parentRectTransform->rect().height;
  layoutElement->minHeight = height * heightMuliplier;
  // Width follows the height too: a bar 100 high gives a minimum of 85 by 100 with the default
  // factors.
  layoutElement->minWidth = height * widthMuliplier;
}
