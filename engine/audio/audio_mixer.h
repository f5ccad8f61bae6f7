#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.h"

namespace engine {

class AudioMixer;

// A named set of parameter values that its mixer can blend to.
class AudioMixerSnapshot {
 public:
  AudioMixerSnapshot(std::weak_ptr<AudioMixer> mixer, std::string name,
                     std::map<std::string, float, std::less<>> decibels)
      : mixer_(std::move(mixer)), name_(std::move(name)), decibels_(std::move(decibels)) {}

  const std::string& name() const { return name_; }
  const std::map<std::string, float, std::less<>>& decibels() const { return decibels_; }
  std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }

  // Blends the mixer's parameters to this snapshot's values over `seconds` of the mixer's
  // update time (a time that is not finite is warned of and taken as 0); does nothing once
  // the mixer is gone.
  void TransitionTo(float seconds) const;

 private:
  std::weak_ptr<AudioMixer> mixer_;
  std::string name_;
  std::map<std::string, float, std::less<>> decibels_;
};

// A bus that sources send to; groups nest by name path ("Master/Music"). A group's level is the
// exposed parameter that drives its fader, when it names one, on top of its parent's level.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::weak_ptr<AudioMixer> mixer, std::string name, std::string path,
                  std::shared_ptr<const AudioMixerGroup> parent = nullptr, std::string volumeParameter = {})
      : mixer_(std::move(mixer)),
        name_(std::move(name)),
        path_(std::move(path)),
        parent_(std::move(parent)),
        volumeParameter_(std::move(volumeParameter)) {}

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }
  // Empty when the group has no fader of its own.
  const std::string& volumeParameter() const { return volumeParameter_; }
  // The linear gain from this group's fader and those of its parents; 1 once the mixer is gone.
  float gain() const;

 private:
  std::weak_ptr<AudioMixer> mixer_;
  std::string name_;
  std::string path_;
  std::shared_ptr<const AudioMixerGroup> parent_;
  std::string volumeParameter_;
};

using AudioMixerSnapshotPtr = std::shared_ptr<const AudioMixerSnapshot>;
using AudioMixerGroupPtr = std::shared_ptr<const AudioMixerGroup>;

enum class AudioMixerUpdateMode { GameTime, RealTime };

// A mixer asset with exposed parameters in decibels. A value set by SetFloat wins over
// snapshot blends until ClearFloat hands the parameter back to them. Blends move on once a
// frame, on game time unless the update mode says real time.
class AudioMixer final : public DataAsset, public std::enable_shared_from_this<AudioMixer> {
 public:
  // Snapshots and groups point back at their mixer, so mixers are always shared.
  static std::shared_ptr<AudioMixer> Create(std::string name);

  AudioMixerUpdateMode updateMode = AudioMixerUpdateMode::GameTime;

  void ExposeParameter(std::string name, float decibels);
  // Both answer false, changing nothing, for a name that is not exposed.
  bool SetFloat(std::string_view name, float decibels);
  bool GetFloat(std::string_view name, float& decibels) const;
  bool ClearFloat(std::string_view name);

  AudioMixerSnapshotPtr AddSnapshot(std::string name, std::map<std::string, float, std::less<>> decibels);
  AudioMixerSnapshotPtr FindSnapshot(std::string_view name) const;
  // The snapshot most recently transitioned to; none before the first transition.
  AudioMixerSnapshotPtr currentSnapshot() const { return current_; }
  void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);

  // `parentPath` names an existing group ("Master"), or is empty for a top-level group.
  // `volumeParameter`, when given, is the exposed parameter that sets the group's fader.
  AudioMixerGroupPtr AddGroup(std::string name, std::string_view parentPath = {}, std::string volumeParameter = {});
  // Groups whose path holds `subPath` from the start of one of its names ("Master" finds
  // "Master" and "Master/Music", "Music" finds "Master/Music"), in the order they were added.
  std::vector<AudioMixerGroupPtr> FindMatchingGroups(std::string_view subPath) const;

  bool isTransitioning() const;
  // Moves a running blend on; the frame's audio update calls it while one runs.
  void Advance(float seconds);

 private:
  AudioMixer() = default;

  struct Parameter {
    float blended = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
    std::optional<float> override;
  };

  std::map<std::string, Parameter, std::less<>> parameters_;
  std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::shared_ptr<const AudioMixerSnapshot> current_;
  float blendElapsed_ = 0.0f;
  float blendSeconds_ = 0.0f;
};

}  // namespace engine
