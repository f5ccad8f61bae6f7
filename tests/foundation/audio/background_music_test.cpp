/*
 * Drives background music components through simulated frames and checks which one survives when
 * two meet, what a loser passes on, how a fade ends and where the volume comes from. A helper
 * builds each component on an inactive object; a test sets further fields, activates the object
 * and steps the runtime. Scene loads and raised game events then act on the music from outside.
 * Components that may be destroyed are followed through engine::Ref, which tests false once its
 * target is gone.
 */
#include "foundation/audio/background_music.h"

#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "foundation/events/game_events.h"
#include "tests/foundation/audio/audio_fixture.h"

namespace foundation_testing {
namespace {

using KORVEX::Audio::BackgroundMusic;
using SolvaneGames::Events::GameEvents;

class BackgroundMusicTest : public AudioFixture {
 protected:
  // An inactive music object; activating it runs the contest.
  BackgroundMusic& Music(engine::SceneObject& object, int priority) {
    // Switched off before the component is added, so the priority, the playlist and the fields a
    // test sets later are all in place when the contest runs.
    object.SetActive(false);
    auto& music = object.AddComponent<BackgroundMusic>();
    music.audioSource = Source(object);
    music.priority = priority;
    music.musicTracks = Playlist(Clips({30.0f, 30.0f, 30.0f}));
    // Both ends are equal, so a drawn volume is exactly 0.5. The exact comparisons and the fade
    // arithmetic below depend on that.
    music.musicTracks->volume = {0.5f, 0.5f};
    return music;
  }
  BackgroundMusic& Music(std::string name, int priority) {
    return Music(engine::CreateObject(std::move(name)), priority);
  }
};

TEST_F(BackgroundMusicTest, TheLowerPriorityWinsAndOnATieTheMusicThatWasThereFirst) {
  struct Case {
    int newcomer;
    bool newcomerSurvives;
  };
  // Against the old music's 64, a newcomer with 64 ties and loses, 10 is lower and wins, and 100
  // is higher and loses.
  for (const Case& c : std::vector<Case>{{64, false}, {10, true}, {100, false}}) {
    SCOPED_TRACE(c.newcomer);
    RestartRuntime();
    BackgroundMusic& old = Music("OldMusic", 64);
    old.dontDestroyOnLoad = true;
    old.sceneObject().SetActive(true);
    runtime.Step();
    ASSERT_TRUE(old.isPlaying());
    const engine::AudioClipPtr oldTrack = old.audioSource->clip;

    BackgroundMusic& newcomer = Music("NewMusic", c.newcomer);
    newcomer.sceneObject().SetActive(true);
    // Both are taken before the step that removes the loser. A plain C++ reference could not be
    // asked afterwards whether its component still exists.
    engine::Ref<BackgroundMusic> kept(c.newcomerSurvives ? newcomer : old);
    engine::Ref<BackgroundMusic> lost(c.newcomerSurvives ? old : newcomer);
    runtime.Step();
    EXPECT_FALSE(lost);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->isPlaying());
    EXPECT_TRUE(kept->canPlay());
    // A surviving old music must keep the clip it had. A winning newcomer draws its own track, so
    // there is nothing to compare in that case.
    if (!c.newcomerSurvives) {
      EXPECT_EQ(kept->audioSource->clip, oldTrack);
    }
    EXPECT_EQ(engine::FindObjectsOfType<BackgroundMusic>().size(), 1u);
  }
}

TEST_F(BackgroundMusicTest, ALosingNewcomerHandsItsSettingsOverAndTheSurvivorEndsWithTheFirstLoadedScene) {
  engine::SceneManager::AddToBuildList("Menu", [this](engine::Scene& scene) {
    BackgroundMusic& music = Music(scene.CreateObject("MenuMusic"), 64);
    music.dontDestroyOnLoad = true;
    music.sceneObject().SetActive(true);
  });
  engine::SceneManager::AddToBuildList("Game", [this](engine::Scene& scene) {
    // With 64 against 64 this newcomer loses the tie. Its dontDestroyOnLoad is left unset, and the
    // survivor is expected to end up with false there, as well as with the two fade times.
    BackgroundMusic& music = Music(scene.CreateObject("GameMusic"), 64);
    music.handOffSettings = true;
    music.fadeInTime = 1.0f;
    music.fadeOutTime = 7.0f;
    music.sceneObject().SetActive(true);
  });
  engine::SceneManager::AddToBuildList("Credits", [](engine::Scene&) {});

  engine::SceneManager::LoadScene("Menu");
  runtime.StepFrames(2);
  engine::Ref<BackgroundMusic> music = engine::FindObjectOfType<BackgroundMusic>();
  ASSERT_TRUE(music);
  ASSERT_TRUE(music->isPlaying());
  const engine::AudioClipPtr track = music->audioSource->clip;

  engine::SceneManager::LoadScene("Game");
  runtime.StepFrames(2);
  EXPECT_EQ(engine::FindObjectsOfType<BackgroundMusic>(), (std::vector<engine::Ref<BackgroundMusic>>{music}));
  // The survivor has to move into the loaded scene. Clearing its flag alone would not tie its life
  // to that scene.
  EXPECT_EQ(music->sceneObject().scene(), engine::SceneManager::GetSceneAt(0));
  EXPECT_EQ(music->sceneObject().scene().name(), "Game");
  EXPECT_FALSE(music->dontDestroyOnLoad);
  EXPECT_EQ(music->fadeInTime, 1.0f);
  EXPECT_EQ(music->fadeOutTime, 7.0f);
  EXPECT_EQ(music->audioSource->clip, track);
  EXPECT_TRUE(music->isPlaying());

  // This scene creates nothing. The music now belongs to "Game", so it goes when that scene is
  // replaced.
  engine::SceneManager::LoadScene("Credits");
  runtime.StepFrames(2);
  EXPECT_FALSE(music);
}

TEST_F(BackgroundMusicTest, GameOverFadesTheMusicOutOnRealTimeAndNothingStartsItAgain) {
  struct Case {
    const char* label;
    float timeScale;
  };
  for (const Case& c : std::vector<Case>{{"running", 1.0f}, {"paused", 0.0f}}) {
    SCOPED_TRACE(c.label);
    RestartRuntime();
    runtime.SetFrameStep(0.05);
    BackgroundMusic& music = Music("Music", 64);
    int completed = 0;
    float completedAt = 0.0f;
    music.onFadeOutComplete.AddListener(music, [&] {
      ++completed;
      completedAt = engine::Time::realtimeSinceStartup();
    });
    music.sceneObject().SetActive(true);
    runtime.Step();
    ASSERT_EQ(music.audioSource->volume, 0.5f);
    // Changed only after the music has started, so both cases begin from the same playing state.
    // With a scale of 0 the fade can advance only on real time.
    engine::Time::SetTimeScale(c.timeScale);

    GameEvents::Gameplay::gameOver.Raise();
    const float began = engine::Time::realtimeSinceStartup();
    EXPECT_FALSE(music.canPlay());
    runtime.AdvanceSeconds(1.0);
    // The volume falls by a third per second whatever it started from: after 1 s it is 0.5 - 0.333
    // = 0.167.
    EXPECT_NEAR(music.audioSource->volume, 0.5f - 1.0f / 3.0f, 0.02f);
    EXPECT_TRUE(music.isPlaying());
    // At 1.6 s the volume has been at zero since 1.5 s, but the source plays on until the full 3 s
    // fade is over.
    runtime.AdvanceSeconds(0.6);
    EXPECT_EQ(music.audioSource->volume, 0.0f);
    EXPECT_TRUE(music.isPlaying());
    // The limit of 100 frames is 5 s at 0.05 s each, well past the 1.4 s still to go, so a fade
    // that never completes fails the test instead of hanging it.
    ASSERT_TRUE(StepFramesUntil([&] { return completed > 0; }, 100));
    EXPECT_NEAR(completedAt - began, 3.0f, 0.11f);
    EXPECT_FALSE(music.isPlaying());
    runtime.AdvanceSeconds(1.0);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(completed, 1);
  }
}

// Each track draws its own volume from the playlist; the stored one holds until the first.
TEST_F(BackgroundMusicTest, TheStoredMusicVolumeStartsTheSourceAndANewGameReachesTheScene) {
  engine::Preferences::SetFloat("AUDIO_MUSIC_VOLUME", 0.8f);
  BackgroundMusic& music = Music("Music", 64);
  // Without a playlist no track can draw a volume, which leaves the stored 0.8 visible on the
  // source after the first step.
  const auto tracks = std::exchange(music.musicTracks, nullptr);
  int newGames = 0;
  music.onNewGameEvent.AddListener(music, [&] { ++newGames; });
  music.sceneObject().SetActive(true);
  runtime.Step();
  EXPECT_EQ(music.audioSource->volume, 0.8f);
  GameEvents::Gameplay::startNewGame.Raise();
  EXPECT_EQ(newGames, 1);

  // With no playlist there is no index to return, so the result is -1 and nothing starts.
  EXPECT_EQ(music.PlayRandomTrack(true), -1);
  EXPECT_FALSE(music.isPlaying());

  // Putting the playlist back is enough: the next frame starts a track by itself, and its 0.5
  // replaces the stored 0.8.
  music.musicTracks = tracks;
  runtime.Step();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.audioSource->volume, 0.5f);
  // A stop also turns canPlay off, which keeps the following frames from starting a track as the
  // step above did. An explicit request still plays and returns a valid index.
  music.StopPlaying();
  runtime.StepFrames(3);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_FALSE(music.canPlay());
  EXPECT_GE(music.PlayRandomTrack(true), 0);
}

}  // namespace
}  // namespace foundation_testing
