/*
 * Runs audio sources and mixers inside stepped frames and checks when they start, which clock
 * moves them and how loud they come out. Each frame lasts an eighth of a second, so eight frames
 * cover the one-second clip exactly. The runtime advances sources and mixers by itself; the tests
 * just step it and read the results. Time scale and the listener's pause and volume are static
 * settings that act on all sources at once.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/audio_listener.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class AudioFramesTest : public test_support::EngineTest {
 protected:
  AudioFramesTest() { runtime.SetFrameStep(0.125); }

  AudioSource& Speaker(bool playOnAwake = false) {
    SceneObject& object = CreateObject("Speaker");
    // The source is added while its object is inactive, so the clip and the play-on-awake flag are
    // in place before activation enables it. On an active object it would be enabled before either
    // was set.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = clip;
    source.playOnAwake = playOnAwake;
    object.SetActive(true);
    return source;
  }
  AudioClipPtr clip = std::make_shared<AudioClip>("chime", 1.0f);
};

TEST_F(AudioFramesTest, DisabledSourceKeepsItsSettingsButDoesNotStart) {
  AudioSource& source = Speaker();
  source.SetEnabled(false);
  source.pitch = 2.0f;
  source.volume = 0.25f;
  // Neither request is kept for later: after enabling, the source needs a new call to play.
  source.Play();
  source.PlayOneShot(clip);
  runtime.Step();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);

  source.SetEnabled(true);
  EXPECT_EQ(source.volume, 0.25f);
  source.Play();
  runtime.StepFrames(2);
  EXPECT_TRUE(source.isPlaying());
  // Two frames at pitch 2 cover 2 x 0.125 x 2 = 0.5 seconds.
  EXPECT_FLOAT_EQ(source.time(), 0.5f);  // at the pitch set while disabled
}

TEST_F(AudioFramesTest, SourceOnAnInactiveObjectDoesNotStart) {
  AudioSource& source = Speaker();
  source.sceneObject().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioFramesTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
  AudioSource& source = Speaker(true);
  // Activation has started it already, before a frame has run.
  EXPECT_TRUE(source.isPlaying());
  runtime.StepFrames(3);
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.SetEnabled(true);
  EXPECT_TRUE(source.isPlaying());
  // Enabling again starts from the beginning rather than from the 0.375 it had reached.
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioFramesTest, PlaysOnRealTimeAndHoldsWhileTheListenerIsPaused) {
  AudioSource& plain = Speaker();
  AudioSource& menu = Speaker();
  menu.ignoreListenerPause = true;
  plain.Play();
  menu.Play();
  Time::SetTimeScale(0.0f);
  runtime.StepFrames(2);
  // With the time scale at 0, scaled time would have left this at 0.
  EXPECT_FLOAT_EQ(plain.time(), 0.25f);

  AudioListener::pause = true;
  runtime.StepFrames(2);
  EXPECT_FLOAT_EQ(plain.time(), 0.25f);
  // A held source still counts as playing, so this flag does not tell that the listener is paused.
  EXPECT_TRUE(plain.isPlaying());
  EXPECT_FLOAT_EQ(menu.time(), 0.5f);
  AudioListener::pause = false;
  // The quarter second already played plus these six frames make up the whole clip.
  runtime.StepFrames(6);
  EXPECT_FALSE(plain.isPlaying());
}

TEST_F(AudioFramesTest, APitchThatIsNotFiniteIsWarnedOnceAndPlaysAsZero) {
  LogCapture log;
  AudioSource& source = Speaker();
  source.pitch = std::numeric_limits<float>::quiet_NaN();
  source.PlayOneShot(clip);
  // The pitch is bad on all 20 frames but is reported once, and the one-shot stays at its start,
  // so it needs eight good frames to end.
  runtime.StepFrames(20);
  EXPECT_TRUE(source.isPlaying());
  source.pitch = 1.0f;
  runtime.StepFrames(8);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            std::vector<std::string>{"Speaker (AudioSource): pitch nan is not a finite number; it plays as 0"});
}

TEST_F(AudioFramesTest, ASourceIsHeardThroughItsGroupsFadersAndTheListenersVolume) {
  const auto mixer = AudioMixer::Create("Game");
  mixer->ExposeParameter("MASTER", 0.0f);
  mixer->ExposeParameter("MUSIC", 0.0f);
  mixer->AddGroup("Master", {}, "MASTER");
  const AudioMixerGroupPtr music = mixer->AddGroup("Music", "Master", "MUSIC");
  // This group has no fader of its own, so the master fader alone scales it.
  const AudioMixerGroupPtr effects = mixer->AddGroup("Effects", "Master");
  AudioSource& song = Speaker();
  song.volume = 0.5f;
  song.outputAudioMixerGroup = music;
  AudioSource& shot = Speaker();
  shot.outputAudioMixerGroup = effects;
  AudioSource& unrouted = Speaker();

  struct Case {
    // The first two are decibels and the rest are plain factors. Level, group fader, parent fader
    // and listener multiply: 0.5 x 0.1 x 0.5 x 1 gives the song 0.025 in the third case.
    float master;
    float music;
    float listener;
    float song;
    float shot;
  };
  // -20 dB is a tenth of the level; -6.0206 dB half of it.
  for (const Case& c : {Case{0.0f, 0.0f, 1.0f, 0.5f, 1.0f}, Case{0.0f, -20.0f, 1.0f, 0.05f, 1.0f},
                        Case{-6.0206f, -20.0f, 1.0f, 0.025f, 0.5f}, Case{0.0f, 0.0f, 0.5f, 0.25f, 0.5f}}) {
    mixer->SetFloat("MASTER", c.master);
    mixer->SetFloat("MUSIC", c.music);
    AudioListener::volume = c.listener;
    EXPECT_NEAR(song.effectiveVolume(), c.song, 1e-4f) << c.master << " " << c.music << " " << c.listener;
    EXPECT_NEAR(shot.effectiveVolume(), c.shot, 1e-4f) << c.master << " " << c.music << " " << c.listener;
    EXPECT_FLOAT_EQ(unrouted.effectiveVolume(), c.listener) << "no group: the default output";
  }
  // The listener is still at 0.5 from the last case and the faders are at 0 dB, so the song
  // returns to its own volume.
  song.ignoreListenerVolume = true;
  EXPECT_NEAR(song.effectiveVolume(), 0.5f, 1e-6f);
  song.mute = true;
  EXPECT_EQ(song.effectiveVolume(), 0.0f);
}

TEST_F(AudioFramesTest, MixerBlendsOnTheClockOfItsUpdateMode) {
  auto game = AudioMixer::Create("Music");
  auto real = AudioMixer::Create("Ui");
  real->updateMode = AudioMixerUpdateMode::RealTime;
  for (const auto& mixer : {game, real}) {
    mixer->ExposeParameter("volume", 0.0f);
    mixer->AddSnapshot("Mute", {{"volume", -80.0f}})->TransitionTo(1.0f);
  }
  // Eight frames are one real second but half a scaled one, so the mixer left in its default mode
  // is halfway when the real-time one is done.
  Time::SetTimeScale(0.5f);
  runtime.StepFrames(8);
  float gameVolume = 0.0f, realVolume = 0.0f;
  game->GetFloat("volume", gameVolume);
  real->GetFloat("volume", realVolume);
  EXPECT_FLOAT_EQ(gameVolume, -40.0f);
  EXPECT_EQ(realVolume, -80.0f);
  runtime.StepFrames(8);
  game->GetFloat("volume", gameVolume);
  EXPECT_EQ(gameVolume, -80.0f);
}

}  // namespace
}  // namespace engine
