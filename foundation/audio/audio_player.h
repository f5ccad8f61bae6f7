#pragma once

#include "foundation/audio/random_clip_player.h"

namespace KORVEX::Audio {

// A positional sound player: plays a random clip on its own source when it is told to, or on
// its own at the moment `playOn` names. Creation makes its source fully positional, centred,
// not playing on creation and not looping.
class AudioPlayer : public RandomClipPlayer {
  ENGINE_COMPONENT(AudioPlayer)

 public:
  enum class PlayOnEvent { None = 0, WhenCreated = 1, WhenEnabled = 2, BeforeFirstFrame = 3 };

  PlayOnEvent playOn = PlayOnEvent::None;
  bool interuptCurrent = true;

  bool isPlaying() const { return audioSource && audioSource->isPlaying(); }

  // One random clip on its own source with its own interrupt and repeat settings.
  void PlayRandomAudio();
  // The playlist's draw when one is set (an empty one plays nothing), else one from `audioClips`.
  void PlayRandomAudioClip(engine::AudioSource& source, bool interuptCurrentClip, bool avoidRepeats);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  // A source that something set looping moves on to a new clip near the end of each one.
  void Update() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void PlayOn(PlayOnEvent moment);
};

}  // namespace KORVEX::Audio
