#pragma once

#include <memory>
#include <vector>

#include "engine/core/runtime_module.h"

namespace engine {

class AudioMixer;
class AudioSource;

// Moves audio on once a frame, before Update, so what Update reads has played through the
// frame. Sources play on real time: a zero time scale does not stop sound, the listener's
// pause does (unless a source ignores it). Mixer blends follow each mixer's update mode.
class AudioModule final : public RuntimeModule {
 public:
  static AudioModule& Current();

  void OnBeforeUpdate() override;

  // Enabled sources are the ones that play.
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  // Keeps a mixer's blend moving until it has reached its snapshot.
  void Blend(std::shared_ptr<AudioMixer> mixer);

 private:
  std::vector<AudioSource*> sources_;
  std::vector<std::shared_ptr<AudioMixer>> blending_;
};

}  // namespace engine
