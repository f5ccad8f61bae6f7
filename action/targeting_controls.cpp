/*
 * Connects a button to its click handler and keeps an image in one fixed colour through an endless
 * routine. When Start ends up without a button, it disables the component and neither connects nor
 * paints.
 */
#include "action/targeting_controls.h"

namespace {
constexpr engine::Color kButtonColor{1.0f, 0.0f, 1.0f, 1.0f};
}

void NextTargetButton::Start() {
  if (!targetImage) {
    targetImage = GetComponent<engine::Image>();
  } else if (!targetButton) {
    targetButton = GetComponent<engine::Button>();
  }
  if (!targetButton) {
    SetEnabled(false);
    return;
  }
  targetButton->onClick.AddListener(*this, &NextTargetButton::OnNextTargetButtonDown);
  StartRoutine(PaintImage());
}

void NextTargetButton::Initialize() { StartRoutine(PaintImage()); }

engine::Routine NextTargetButton::PaintImage() {
  while (true) {
    // Tested every frame, so an image assigned later is painted too.
    if (targetImage) targetImage->color = kButtonColor;
    co_await engine::NextFrame();
  }
}
