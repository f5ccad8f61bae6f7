#pragma once

#include <vector>

#include "foundation/audio/random_clip_player.h"

namespace KORVEX::Audio {

// A clip player whose looping source moves on to another random clip 0.1 s before the end of
// each clip. It starts on enable when its source plays on creation.
class AudioClipPlayer : public RandomClipPlayer {
  ENGINE_COMPONENT(AudioClipPlayer)

 public:
  bool isPlaying = false;  // set each time a list draw starts; never cleared

  // The playlist's draw (interrupting, repeats allowed) when one is set, else one from `audioClips`.
  virtual void PlayRandomAudioClip();
  engine::Routine PlayRandomAudioClipFromList(std::vector<engine::AudioClipPtr> clips);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 protected:
  static void RegisterMembers(engine::MemberTable& table);
};

}  // namespace KORVEX::Audio
