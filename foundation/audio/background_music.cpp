/*
 * Keeps random tracks playing from a per-frame routine and settles at creation which of several
 * music objects lives on. Awake runs the contest, and only a winner subscribes to the game events
 * and sets survived_, which Start requires before it launches MonitorPlayback. That routine runs
 * while canPlay_ holds; StopPlaying and OnGameOver clear it. Fades are separate routines working
 * on the same source.
 */
#include "foundation/audio/background_music.h"

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/math/scalar_math.h"
#include "engine/storage/preferences.h"
#include "foundation/events/game_events.h"

namespace KORVEX::Audio {

using SolvaneGames::Events::GameEvents;

void BackgroundMusic::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("FadeToStop", &BackgroundMusic::FadeToStop);
  table.RegisterMessage("StopPlaying", &BackgroundMusic::StopPlaying);
  table.RegisterMessage("SelfDestruct", &BackgroundMusic::SelfDestruct);
  table.RegisterMessage("DestroySceneObject", &BackgroundMusic::DestroySceneObject);
}

void BackgroundMusic::Awake() {
  if (!WinsContest()) return;
  survived_ = true;
  if (dontDestroyOnLoad) engine::DontDestroyOnLoad(sceneObject());
  GameEvents::Gameplay::startNewGame.Add(*this, &BackgroundMusic::OnStartNewGame);
  GameEvents::Gameplay::gameOver.Add(*this, &BackgroundMusic::OnGameOver);
}

// The lower number wins: a newcomer at 64 loses to one at 64 or 32, but beats one at 100 and
// destroys its object. The first loss returns at once, so settings are handed to one survivor at
// most.
bool BackgroundMusic::WinsContest() {
  for (const engine::Ref<BackgroundMusic>& other : engine::FindObjectsOfType<BackgroundMusic>()) {
    // The search can also return this newcomer, which would tie with itself and lose.
    if (other.get() == this) continue;
    if (priority >= other->priority) {
      if (handOffSettings) HandOffTo(*other);
      engine::Destroy(sceneObject());
      return false;
    }
    engine::Destroy(other->sceneObject());
  }
  return true;
}

void BackgroundMusic::HandOffTo(BackgroundMusic& survivor) const {
  survivor.dontDestroyOnLoad = dontDestroyOnLoad;
  survivor.fadeInTime = fadeInTime;
  survivor.fadeOutTime = fadeOutTime;
  // Clearing the survivor's flag does not undo a DontDestroyOnLoad call it made in its own Awake;
  // moving it into an ordinary scene does. The count check guards the request for scene 0.
  if (!dontDestroyOnLoad && engine::SceneManager::sceneCount() > 0) {
    engine::SceneManager::MoveGameObjectToScene(survivor.sceneObject(), engine::SceneManager::GetSceneAt(0));
  }
}

// A newcomer that lost is gone at the end of the frame; it must not start music before then.
void BackgroundMusic::Start() {
  if (!survived_) return;
  canPlay_ = true;
  audioSource->playOnAwake = false;
  // MonitorPlayback picks the next track when the source stops, and a looping source would not
  // stop by itself.
  audioSource->loop = false;
  audioSource->volume = engine::Preferences::GetFloat("AUDIO_MUSIC_VOLUME", 0.5f);
  StartRoutine(MonitorPlayback());
}

void BackgroundMusic::OnDestroy() {
  GameEvents::Gameplay::startNewGame.Remove(*this, &BackgroundMusic::OnStartNewGame);
  GameEvents::Gameplay::gameOver.Remove(*this, &BackgroundMusic::OnGameOver);
}

int BackgroundMusic::PlayRandomTrack(bool interruptCurrentClip) {
  if (!musicTracks) return -1;
  return musicTracks->PlayRandomClip(*audioSource, interruptCurrentClip, true, false, 0.0f);
}

void BackgroundMusic::FadeToStop(float delay) { StartRoutine(FadeOut(delay, -1.0f)); }

void BackgroundMusic::StopPlaying() {
  canPlay_ = false;
  audioSource->Stop();
}

void BackgroundMusic::SelfDestruct() { engine::Destroy(sceneObject()); }

void BackgroundMusic::DestroySceneObject(const engine::Ref<engine::SceneObject>& object) { engine::Destroy(object); }

void BackgroundMusic::OnGameOver() {
  // Cleared before the fade so that MonitorPlayback ends; otherwise it would start a new track as
  // soon as the fade stopped the source.
  canPlay_ = false;
  StartRoutine(FadeOut(0.0f, -1.0f));
}

// Looks once per frame and ends for good when it finds canPlay_ cleared. Only Start launches it,
// so setting the flag later would not bring it back.
engine::Routine BackgroundMusic::MonitorPlayback() {
  while (canPlay_) {
    if (!audioSource->isPlaying()) PlayRandomTrack(false);
    co_await engine::NextFrame();
  }
}

// Real time, so the fade also runs while the game is paused.
engine::Routine BackgroundMusic::FadeOut(float delay, float fadeTime) {
  // A negative time keeps the configured fadeOutTime; zero or more replaces it for later fades as
  // well.
  if (fadeTime >= 0.0f) fadeOutTime = fadeTime;
  co_await engine::Seconds(delay);
  for (float faded = 0.0f; faded < fadeOutTime; faded += engine::Time::unscaledDeltaTime()) {
    // The step is a share of full volume, not of the starting volume. With fadeOutTime 3 and
    // frames of 0.02 s it is about 0.0067, so a volume of 0.5 reaches 0 after about 1.5 s and
    // stays there until the 3 s are over. A fadeOutTime of 0 skips the loop, so nothing is divided
    // by zero.
    const float step = engine::Time::unscaledDeltaTime() / fadeOutTime;
    audioSource->volume = engine::MoveTowards(audioSource->volume, 0.0f, step);
    co_await engine::NextFrame();
  }
  audioSource->volume = 0.0f;
  audioSource->Stop();
  onFadeOutComplete.Invoke();
}

}  // namespace KORVEX::Audio
