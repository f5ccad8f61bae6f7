#pragma once

#include "engine/core/scene_object.h"

namespace content {

// The device-settings widgets: sound toggles, volume sliders, stick sensitivities and inversions,
// the view distance, and the controls that change nothing. Each stores its setting through a
// preference field and shows it each time the panel opens.
void BuildSettingsPanel(engine::SceneObject& panel);

}  // namespace content
