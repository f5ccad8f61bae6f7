/*
 * Each frame, every registered source is moved on by unscaled time, then every blending mixer by
 * the clock its update mode selects. Sources are held as raw pointers, so one must be removed
 * before it is destroyed, while a blending mixer is kept alive by shared ownership until its
 * transition ends.
 */
#include "engine/audio/audio_module.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

AudioModule& AudioModule::Current() { return Runtime::Current().Module<AudioModule>(); }

void AudioModule::OnBeforeUpdate() {
  float real = Time::unscaledDeltaTime();
  for (AudioSource* source : sources_) source->Advance(real);
  for (const auto& mixer : blending_) {
    bool realTime = mixer->updateMode == AudioMixerUpdateMode::RealTime;
    mixer->Advance(realTime ? real : Time::deltaTime());
  }
  // Pruning follows the advance, so a blend that finishes in this frame is dropped in this frame.
  std::erase_if(blending_, [](const auto& mixer) { return !mixer->isTransitioning(); });
}

void AudioModule::Add(AudioSource& source) {
  // A source listed twice would be advanced twice a frame and play at double speed.
  if (std::ranges::find(sources_, &source) == sources_.end()) sources_.push_back(&source);
}

void AudioModule::Remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioModule::Blend(std::shared_ptr<AudioMixer> mixer) {
  if (std::ranges::find(blending_, mixer) == blending_.end()) blending_.push_back(std::move(mixer));
}

}  // namespace engine
