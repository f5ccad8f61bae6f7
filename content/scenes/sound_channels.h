#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "game/player_info.h"

namespace content {

using SoundChannel = SolvaneGames::PlayerInfo::AudioChannel;

// The game's mixer, one per runtime: a group per sound channel under "Master", each faded by the
// channel's parameter, which the profile sets from the device settings' sliders and toggles.
std::shared_ptr<engine::AudioMixer> GameMixer();

// Sends the source to its channel's group, so the channel's slider sets how loud it is heard.
engine::AudioSource& RouteTo(engine::AudioSource& source, SoundChannel channel);

}  // namespace content
