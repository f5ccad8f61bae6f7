#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// One clip played on top of a source's own clip; it ends on its own and is never cut by
// the source's Play.
struct OneShot {
  AudioClipPtr clip;
  float volumeScale = 1.0f;
  float time = 0.0f;
};

// The play position of a source's clip and the one-shots on top of it. The owner passes the
// clip, pitch and loop setting on every advance, so changing them takes effect at once.
class AudioPlayback {
 public:
  // Starts the clip from its beginning after `delaySeconds`; the source counts as playing
  // during the delay.
  void Play(float delaySeconds = 0.0f);
  void PlayOneShot(AudioClipPtr clip, float volumeScale);
  // Ends the clip and every one-shot and rewinds.
  void Stop();
  // Holds the clip and the one-shots where they are until UnPause.
  void Pause();
  void UnPause();

  // Moves everything on by `seconds` of audio time: positions advance by pitch × seconds
  // (a pitch at or below zero, or not finite, holds them); a clip that reaches its end stops and rewinds
  // unless it loops, in which case it wraps.
  void Advance(float seconds, const AudioClip* clip, float pitch, bool loop);

  // The clip's play position in seconds; seeking is clamped to the clip.
  float time() const { return time_; }
  void SetTime(float seconds, const AudioClip* clip);

  // True while the clip (or its delay) or any one-shot runs, false while paused.
  bool isPlaying() const { return !paused_ && (clipPlaying_ || !oneShots_.empty()); }
  bool isPaused() const { return paused_; }
  std::span<const OneShot> oneShots() const { return oneShots_; }

 private:
  void AdvanceClip(float seconds, const AudioClip* clip, float pitch, bool loop);
  void AdvanceOneShots(float positionStep);
  void EndClip();

  std::vector<OneShot> oneShots_;
  float time_ = 0.0f;
  float delay_ = 0.0f;
  bool clipPlaying_ = false;
  bool paused_ = false;
};

}  // namespace engine
