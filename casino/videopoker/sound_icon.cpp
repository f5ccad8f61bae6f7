/*
 * Builds the toggle that shows the stored sound choice, and turns a press into three matching
 * changes: the icon's state, the stored preference and the audio's mute.
 */
#include "casino/videopoker/sound_icon.h"

#include "casino/videopoker/audio_manager.h"
#include "casino/videopoker/player_pref_helper.h"
#include "casino/videopoker/registered.h"

namespace Game::Scripts::UI::Widgets {

std::shared_ptr<ToggleButton> MakeSoundIcon(const engine::Ref<engine::SceneObject>& icon,
                                            std::function<void()> onPressed) {
  if (!icon) return nullptr;
  auto toggle = std::make_shared<ToggleButton>(icon);
  toggle->Toggle(Registered<Helpers::PlayerPrefHelper>::Instance().GetSoundFXPreference());
  toggle->Intialize(std::move(onPressed), {});
  return toggle;
}

// The icon's own state decides: one showing on becomes off, is stored as false and mutes.
void FlipSoundChoice(ToggleButton& icon) {
  const bool on = !icon.Toggled();
  icon.Toggle(on);
  Registered<Helpers::PlayerPrefHelper>::Instance().SetSoundFXPreference(on);
  if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->SetMuted(!on);
}

}  // namespace Game::Scripts::UI::Widgets
