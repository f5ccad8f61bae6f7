#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/fx/timeline.h"

namespace engine {

enum class PlayState { Paused, Playing };
// At the end: stop and rewind, hold the last frame, or start over.
enum class DirectorWrapMode { None, Hold, Loop };

// Plays a timeline on its object: the playhead moves on game time (or real time) in the
// animation phase, and each clip's behaviour hears when the playhead enters, stays in and
// leaves it (a clip spans start up to, not including, its end). With `playOnAwake` it plays
// each time it becomes enabled; disabling stops it.
class PlayableDirector final : public Behaviour {
  ENGINE_COMPONENT(PlayableDirector)

 public:
  PlayableDirector() = default;
  // A copy starts stopped, with behaviours of its own once played.
  PlayableDirector(const PlayableDirector& other);

  std::shared_ptr<const TimelineAsset> playableAsset;
  bool playOnAwake = true;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
  TimeBase timeUpdateMode = TimeBase::Game;

  // Binds an object to a track (by index); the track's clips get it as `playerData`.
  void SetGenericBinding(int track, Ref<Object> binding);
  Ref<Object> GetGenericBinding(int track) const;

  // Starts or resumes from the current time.
  void Play();
  void Pause();
  void Resume() { Play(); }
  // Rewinds to 0 and lets go of the behaviours.
  void Stop();

  PlayState state() const { return playing_ ? PlayState::Playing : PlayState::Paused; }
  double time() const { return time_; }
  // Moves the playhead; the next evaluation enters and leaves clips from there.
  void SetTime(double seconds) { time_ = std::max(seconds, 0.0); }
  double duration() const { return playableAsset ? playableAsset->duration() : 0.0; }

  // The animation phase's step.
  void Advance(float gameSeconds, float realSeconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ClipRun {
    const TimelineClip* clip = nullptr;
    int track = 0;
    // Shared so that a hook that stops or rebuilds the director does not free its own
    // behaviour.
    std::shared_ptr<PlayableBehaviour> behaviour;
    bool playing = false;
  };

  void Build();
  void Evaluate();
  void Hook(std::size_t run, bool play);
  void LeaveAll();

  std::vector<ClipRun> runs_;
  std::vector<Ref<Object>> bindings_;
  std::shared_ptr<const TimelineAsset> built_;
  double time_ = 0.0;
  bool playing_ = false;
};

}  // namespace engine
