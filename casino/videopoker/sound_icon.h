#pragma once

#include <functional>
#include <memory>

#include "casino/videopoker/generic_button.h"

namespace Game::Scripts::UI::Widgets {

// The screens' sound icon on its object, showing the stored "soundFx" choice; none without one.
std::shared_ptr<ToggleButton> MakeSoundIcon(const engine::Ref<engine::SceneObject>& icon,
                                            std::function<void()> onPressed);
// Flips the icon, stores the choice as "soundFx" and mutes or unmutes the audio to match.
void FlipSoundChoice(ToggleButton& icon);

}  // namespace Game::Scripts::UI::Widgets
