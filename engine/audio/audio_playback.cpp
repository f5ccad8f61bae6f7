/*
 * Tracks how far a clip and its one-shots have played, without producing any sound. Play and
 * PlayOneShot set positions to zero, Advance moves them by time multiplied by pitch, and whatever
 * reaches its length is ended or, for a looping clip, wrapped. One pause flag holds the clip and
 * the one-shots together.
 */
#include "engine/audio/audio_playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void AudioPlayback::Play(float delaySeconds) {
  time_ = 0.0f;
  delay_ = std::max(delaySeconds, 0.0f);
  clipPlaying_ = true;
  paused_ = false;
}

void AudioPlayback::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip) return;
  oneShots_.push_back(OneShot{std::move(clip), volumeScale, 0.0f});
}

void AudioPlayback::Stop() {
  EndClip();
  oneShots_.clear();
  paused_ = false;
}

void AudioPlayback::Pause() {
  // With nothing running the flag stays clear; otherwise a one-shot added later would be held, as
  // PlayOneShot does not lift a pause.
  if (clipPlaying_ || !oneShots_.empty()) paused_ = true;
}

void AudioPlayback::UnPause() { paused_ = false; }

void AudioPlayback::SetTime(float seconds, const AudioClip* clip) {
  float length = clip ? clip->length : 0.0f;
  // Without a clip the length is 0, so every seek lands on 0.
  time_ = std::clamp(seconds, 0.0f, length);
}

void AudioPlayback::Advance(float seconds, const AudioClip* clip, float pitch, bool loop) {
  if (paused_ || seconds <= 0.0f) return;
  // NaN would stick to every position it touches; infinity turns a looping one into NaN.
  const float rate = std::isfinite(pitch) ? std::max(pitch, 0.0f) : 0.0f;
  if (clipPlaying_) AdvanceClip(seconds, clip, rate, loop);
  // One-shots have no delay and move on even while the clip still waits.
  AdvanceOneShots(seconds * rate);
}

void AudioPlayback::AdvanceClip(float seconds, const AudioClip* clip, float rate, bool loop) {
  if (!clip) {
    EndClip();
    return;
  }
  // The delay is used up first, in seconds untouched by pitch, and only the rest moves the clip:
  // with a delay of 0.25, a step of 1 and a rate of 2, the position gains 0.75 × 2 = 1.5.
  float waited = std::min(delay_, seconds);
  delay_ -= waited;
  time_ += (seconds - waited) * rate;
  if (time_ < clip->length) return;
  if (loop && clip->length > 0.0f) {
    // The overshoot is kept, so a 2 second clip at 4.5 continues from 0.5. A clip of length 0 ends
    // instead, since fmod by zero gives NaN.
    time_ = std::fmod(time_, clip->length);
  } else {
    EndClip();
  }
}

void AudioPlayback::EndClip() {
  time_ = 0.0f;
  delay_ = 0.0f;
  clipPlaying_ = false;
}

void AudioPlayback::AdvanceOneShots(float positionStep) {
  for (OneShot& shot : oneShots_) shot.time += positionStep;
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.time >= shot.clip->length; });
}

}  // namespace engine
