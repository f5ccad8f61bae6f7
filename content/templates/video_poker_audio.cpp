/*
 * Registers the video poker's audio by resource path: a container with two mixers, a template for
 * a sound source, and a table of clips. Registration only stores the factories; objects, mixers
 * and clips are made when a factory runs.
 */
#include "content/templates/video_poker_audio.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "casino/videopoker/audio_mixer_array.h"
#include "content/scenes/ui_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"

namespace content {
namespace {

struct Clip {
  const char* path;
  float seconds;
};
// The paths are the keys the clips are registered under, so changing one changes the name it must
// be loaded by.
constexpr std::array<Clip, 8> kClips{{
    {"Data/Audio/Sounds/CardFlip", 0.3f},
    {"Data/Audio/Sounds/card_deal01_48k", 0.4f},
    {"Data/Audio/Sounds/HoldButton", 0.2f},
    {"Data/Audio/Sounds/pokerchip04_48k", 0.5f},
    {"Data/Audio/Sounds/slot_machine_win_01_48k", 1.8f},
    {"Data/Audio/Sounds/slot_machine_win_06_48k", 1.2f},
    {"Data/Audio/Sounds/pokerchip01_48k", 0.3f},
    {"Data/Audio/Sounds/pokerchip09_48k", 0.6f},
}};

// A mixer whose one level the two snapshots set: silent for "Mute", full for "Unmute".
std::shared_ptr<engine::AudioMixer> MuteMixer(const char* name) {
  auto mixer = engine::AudioMixer::Create(name);
  // Starts at 0 dB, the same level as the unmute snapshot, so a new mixer is audible before a
  // snapshot is applied.
  mixer->ExposeParameter("volume", 0.0f);
  mixer->AddSnapshot(Game::Scripts::Components::AudioMixerArray::MUTE, {{"volume", -80.0f}});
  mixer->AddSnapshot(Game::Scripts::Components::AudioMixerArray::UNMUTE, {{"volume", 0.0f}});
  return mixer;
}

}  // namespace

void RegisterVideoPokerAudio() {
  engine::Resources::RegisterTemplate("Data/Audio/AudioManagerContainer", [](engine::SceneObject& root) {
    ui::Child(root, "Sounds");
    ui::Child(root, "Music");
    auto& mixers = root.AddComponent<Game::Scripts::Components::AudioMixerArray>();
    mixers.uiAudioMixer = MuteMixer("VideoPokerUiMixer");
    mixers.musicAudioMixer = MuteMixer("VideoPokerMusicMixer");
  });
  engine::Resources::RegisterTemplate("Data/Audio/AudioSourceObj", [](engine::SceneObject& root) {
    // A source made from this template stays silent until it is told to play.
    root.AddComponent<engine::AudioSource>().playOnAwake = false;
  });
  for (const Clip& clip : kClips) {
    engine::Resources::RegisterAsset(clip.path, [clip] {
      const std::string_view path = clip.path;
      // Names the clip after the last part of its path, here "CardFlip" for the first entry.
      // Without a slash, rfind gives npos, adding 1 wraps to 0, and the whole path is used.
      return std::make_shared<engine::AudioClip>(std::string(path.substr(path.rfind('/') + 1)), clip.seconds);
    });
  }
}

}  // namespace content
