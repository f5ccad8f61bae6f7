#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace engine {

// Plays a video onto its target. Headless nothing is decoded; it keeps the play state that
// scenes drive: Play starts or resumes, Pause holds, Stop ends and rewinds.
class VideoPlayer final : public Behaviour {
  ENGINE_COMPONENT(VideoPlayer)

 public:
  VideoPlayer() = default;

  void Play() { state_ = State::Playing; }
  // Holds a playing video; a stopped one stays stopped.
  void Pause();
  void Stop() { state_ = State::Stopped; }

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }

 private:
  enum class State { Stopped, Playing, Paused };
  State state_ = State::Stopped;
};

}  // namespace engine
