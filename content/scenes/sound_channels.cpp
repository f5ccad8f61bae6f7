/*
 * Creates one mixer on first demand and routes audio sources to its groups. The same table names
 * the groups when the mixer is built and when a source's path is looked up, so the two cannot
 * drift apart.
 */
#include "content/scenes/sound_channels.h"

#include <array>
#include <string>

#include "engine/core/static_reset.h"

namespace content {
namespace {

// The group's name need not match the channel's: Casino, for example, is the group "Slots".
struct ChannelGroup {
  SoundChannel channel;
  const char* group;
};

// Master first: the others nest under it.
constexpr std::array<ChannelGroup, 6> kGroups{{
    {SoundChannel::Master, "Master"},
    {SoundChannel::Action, "Action"},
    {SoundChannel::Ambient, "Ambient"},
    {SoundChannel::Casino, "Slots"},
    {SoundChannel::Music, "Music"},
    {SoundChannel::UI, "UI"},
}};

const char* GroupName(SoundChannel channel) {
  for (const ChannelGroup& entry : kGroups) {
    if (entry.channel == channel) return entry.group;
  }
  // A new channel needs a row in kGroups: without one it gets this name and GameMixer makes no
  // group for it.
  return "Master";
}

}  // namespace

std::shared_ptr<engine::AudioMixer> GameMixer() {
  static engine::Resettable<std::shared_ptr<engine::AudioMixer>> mixer;
  if (!mixer.get()) {
    auto created = engine::AudioMixer::Create("GameAudioMixer");
    for (const ChannelGroup& entry : kGroups) {
      const std::string parameter(SolvaneGames::PlayerInfo::MixerParameter(entry.channel));
      // Every channel starts at 0 dB; the profile sets them from the device settings.
      created->ExposeParameter(parameter, 0.0f);
      const bool master = entry.channel == SoundChannel::Master;
      created->AddGroup(entry.group, master ? "" : "Master", parameter);
    }
    // Stored after the loop, so the static never holds a mixer with only some of its groups.
    mixer = created;
  }
  return mixer.get();
}

engine::AudioSource& RouteTo(engine::AudioSource& source, SoundChannel channel) {
  // Casino gives "Master/Slots", while Master is the root and gives plain "Master".
  const std::string path = channel == SoundChannel::Master ? "Master" : std::string("Master/") + GroupName(channel);
  for (const engine::AudioMixerGroupPtr& group : GameMixer()->FindMatchingGroups(path)) {
    // The exact comparison drops other groups the search may return, such as nested ones whose
    // longer path also contains "Master". With no match the source keeps the output it had.
    if (group->path() == path) source.outputAudioMixerGroup = group;
  }
  return source;
}

}  // namespace content
