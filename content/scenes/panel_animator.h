#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"

namespace content {

// The animator of a switched panel: "Open" moves it from "Closed" to "Opened" and back, each
// over 0.25 s.
std::shared_ptr<engine::AnimatorController> PanelAnimatorController();

}  // namespace content
