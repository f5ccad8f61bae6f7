/*
 * Blends exposed decibel parameters between snapshots and turns group faders into linear gain.
 * TransitionTo sets the start and end of each parameter's blend, and Advance moves the blended
 * value between them. GetFloat prefers an override to the blended value, and gain reads through
 * it, so overrides reach the groups too. The mixer owns its snapshots and groups, which point back
 * weakly, so no ownership cycle forms.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_module.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

void AudioMixerSnapshot::TransitionTo(float seconds) const {
  if (auto mixer = mixer_.lock()) mixer->TransitionTo(*this, seconds);
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  // The constructor is private, so make_shared cannot be used; the shared_ptr must exist before
  // AddSnapshot or AddGroup calls weak_from_this.
  std::shared_ptr<AudioMixer> mixer(new AudioMixer());
  mixer->name = std::move(name);
  return mixer;
}

void AudioMixer::ExposeParameter(std::string name, float decibels) {
  // Start and end equal the current value, so a blend already running leaves the new parameter
  // still. Exposing a name again also drops its override.
  parameters_[std::move(name)] = Parameter{decibels, decibels, decibels, std::nullopt};
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  auto found = parameters_.find(name);
  if (found == parameters_.end()) return false;
  found->second.override = decibels;
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  auto found = parameters_.find(name);
  if (found == parameters_.end()) return false;
  decibels = found->second.override.value_or(found->second.blended);
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  auto found = parameters_.find(name);
  if (found == parameters_.end()) return false;
  found->second.override.reset();
  return true;
}

AudioMixerSnapshotPtr AudioMixer::AddSnapshot(std::string name, std::map<std::string, float, std::less<>> decibels) {
  auto snapshot = std::make_shared<AudioMixerSnapshot>(weak_from_this(), std::move(name), std::move(decibels));
  snapshots_.push_back(snapshot);
  return snapshot;
}

AudioMixerSnapshotPtr AudioMixer::FindSnapshot(std::string_view name) const {
  auto found = std::ranges::find_if(snapshots_, [name](const auto& snapshot) { return snapshot->name() == name; });
  return found == snapshots_.end() ? nullptr : *found;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
  // Ignores a snapshot that belongs to another mixer.
  if (snapshot.audioMixer().get() != this) return;
  for (auto& [name, parameter] : parameters_) {
    auto target = snapshot.decibels().find(name);
    // Starts from the level reached so far, so an interrupted blend does not jump: 0 to -20
    // stopped halfway goes on from -10. A parameter the snapshot does not list holds its level.
    parameter.from = parameter.blended;
    parameter.to = target == snapshot.decibels().end() ? parameter.blended : target->second;
  }
  current_ = FindSnapshot(snapshot.name());
  blendElapsed_ = 0.0f;
  if (!std::isfinite(seconds)) {
    // NaN would stick to every parameter it blends.
    Log::Warning("Mixer \"{}\": the transition to \"{}\" over {} seconds is not finite; it is immediate", name,
                 snapshot.name(), seconds);
    seconds = 0.0f;
  }
  blendSeconds_ = std::max(seconds, 0.0f);
  // A zero step puts an immediate transition into effect now; a timed one stays at its start.
  Advance(0.0f);
  // Only a blend with time left is handed to the audio module; with no runtime, it moves only when
  // Advance is called.
  if (isTransitioning() && Runtime::Exists()) {
    Runtime::Current().Module<AudioModule>().Blend(shared_from_this());
  }
}

bool AudioMixer::isTransitioning() const { return blendElapsed_ < blendSeconds_; }

void AudioMixer::Advance(float seconds) {
  blendElapsed_ = std::min(blendElapsed_ + std::max(seconds, 0.0f), blendSeconds_);
  bool done = blendElapsed_ >= blendSeconds_;
  // Testing done first avoids 0 / 0 for an immediate transition. From 0 to -20 over 2 seconds, 0.5
  // seconds give progress 0.25 and a level of -5.
  float progress = done ? 1.0f : blendElapsed_ / blendSeconds_;
  for (auto& [name, parameter] : parameters_) {
    parameter.blended = done ? parameter.to : parameter.from + (parameter.to - parameter.from) * progress;
  }
}

AudioMixerGroupPtr AudioMixer::AddGroup(std::string name, std::string_view parentPath, std::string volumeParameter) {
  // Built before name is moved into the group below. A parentPath that matches no group still
  // shows in the path, but the group gets no parent and so no parent gain.
  std::string path = parentPath.empty() ? name : std::string(parentPath) + "/" + name;
  const auto parent = std::ranges::find_if(groups_, [&](const auto& group) { return group->path() == parentPath; });
  auto group =
      std::make_shared<AudioMixerGroup>(weak_from_this(), std::move(name), std::move(path),
                                        parent == groups_.end() ? nullptr : *parent, std::move(volumeParameter));
  groups_.push_back(group);
  return group;
}

float AudioMixerGroup::gain() const {
  const std::shared_ptr<AudioMixer> mixer = mixer_.lock();
  if (!mixer) return 1.0f;
  float own = 1.0f;
  float decibels = 0.0f;
  if (!volumeParameter_.empty() && mixer->GetFloat(volumeParameter_, decibels)) {
    // Decibels to amplitude: -20 gives 0.1. Gains multiply up the chain, so -20 under a parent at
    // -20 gives 0.01.
    own = std::pow(10.0f, decibels / 20.0f);
  }
  return parent_ ? own * parent_->gain() : own;
}

std::vector<AudioMixerGroupPtr> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroupPtr> matches;
  for (const auto& group : groups_) {
    std::string_view path = group->path();
    // Tries later hits when one falls inside a name: "Music" in "MyMusic/Music" is rejected at 2
    // and accepted at 8, after the slash. The break lists a group once, and an empty subPath
    // matches every group.
    for (std::size_t at = path.find(subPath); at != std::string_view::npos; at = path.find(subPath, at + 1)) {
      if (at == 0 || path[at - 1] == '/') {
        matches.push_back(group);
        break;
      }
    }
  }
  return matches;
}

}  // namespace engine
