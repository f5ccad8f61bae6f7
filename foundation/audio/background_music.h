#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "foundation/audio/audio_clip_playlist.h"

namespace KORVEX::Audio {

// The scene's music: random tracks from `musicTracks` for as long as `canPlay` holds, a fade-out
// at game over. When music objects meet, the one created settles which survives: the lower
// `priority`, or on a tie the one that was there first. A losing newcomer with `handOffSettings`
// hands the survivor its survival flag and fade times; when it did not survive scene loads
// itself, the survivor moves into the first loaded scene and ends with it.
class BackgroundMusic : public engine::Behaviour {
  ENGINE_COMPONENT(BackgroundMusic)

 public:
  engine::Ref<engine::AudioSource> audioSource;
  int priority = 64;
  bool handOffSettings = false;
  bool dontDestroyOnLoad = false;
  float fadeInTime = 0.5f;  // carried by a hand-off; no playback reads it
  float fadeOutTime = 3.0f;
  std::shared_ptr<AudioClipPlaylist> musicTracks;
  engine::SceneEvent<> onNewGameEvent;
  engine::SceneEvent<> onFadeOutComplete;

  // While set, a stopped source gets a new track each frame. Only the component changes it.
  bool canPlay() const { return canPlay_; }
  bool isPlaying() const { return audioSource && audioSource->isPlaying(); }

  // A track of the playlist with repeats avoided; -1 without a playlist or when nothing played.
  int PlayRandomTrack(bool interruptCurrentClip);
  // After `delay` seconds of game time, the volume falls to 0 over `fadeOutTime` seconds of real
  // time; the source then stops and `onFadeOutComplete` is raised.
  void FadeToStop(float delay);
  // Ends the music for this object's life: nothing starts it again.
  void StopPlaying();
  void SelfDestruct();
  void DestroySceneObject(const engine::Ref<engine::SceneObject>& object);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);

  // Answers whether this newcomer survives the meeting with the music objects already there.
  bool WinsContest();
  void HandOffTo(BackgroundMusic& survivor) const;
  void OnStartNewGame() { onNewGameEvent.Invoke(); }
  void OnGameOver();
  engine::Routine MonitorPlayback();
  engine::Routine FadeOut(float delay, float fadeTime);

  bool canPlay_ = true;
  bool survived_ = false;
};

}  // namespace KORVEX::Audio
