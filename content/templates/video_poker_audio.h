#pragma once

namespace content {

// The video poker's audio resources for the current Runtime: the container
// "Data/Audio/AudioManagerContainer" ("Sounds", "Music" and the mixer pair with "Mute" and
// "Unmute" snapshots), the source template "Data/Audio/AudioSourceObj" and the eight clips.
void RegisterVideoPokerAudio();

}  // namespace content
