/*
 * Exercises random clip playback at three levels: the playlist that draws a clip with its volume
 * and pitch, one-shot sources that are removed after use, and the player components that decide
 * when to draw. Random results are tested through fixed seeds and many draws, timing through a
 * fixed frame step. Several tests build their objects inactive, so that settings are in place
 * before the components wake.
 */
#include <set>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/math/random.h"
#include "foundation/audio/audio_clip_player.h"
#include "foundation/audio/audio_player.h"
#include "foundation/audio/audio_source_player.h"
#include "tests/foundation/audio/audio_fixture.h"

namespace foundation_testing {
namespace {

using KORVEX::Audio::AudioClipPlayer;
using KORVEX::Audio::AudioPlayer;
using KORVEX::Audio::AudioSourcePlayer;

// Runs the removal routine of a one-shot, as the callers of one-shots do.
class OneShotHost final : public engine::Behaviour {
  ENGINE_COMPONENT(OneShotHost)
};

using AudioPlayersTest = AudioFixture;

TEST_F(AudioPlayersTest, PlaylistDrawsStayInTheirRangesAndDoNotRepeatAtOnce) {
  struct Case {
    const char* label;
    int clips;
    bool avoidRepeats;
  };
  const std::vector<Case> cases{
      {"one clip, repeats avoided", 1, true},
      {"two clips, repeats avoided", 2, true},
      {"three clips, repeats avoided", 3, true},
      {"three clips, repeats allowed", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Seeding in each case makes its 60 draws independent of the cases before it.
    engine::Random::Seed(17);
    auto playlist = Playlist(Clips(std::vector<float>(static_cast<std::size_t>(c.clips), 5.0f)));
    engine::AudioSource& source = Source(engine::CreateObject("Speaker"));
    std::vector<int> picks;
    for (int draw = 0; draw < 60; ++draw) {
      // Interrupting must be on, since the source is still playing the previous draw and would
      // otherwise be left alone.
      const int index = playlist->PlayRandomClip(source, true, c.avoidRepeats, false, 0.0002f);
      ASSERT_GE(index, 0);
      ASSERT_LT(index, c.clips);
      EXPECT_EQ(source.clip, playlist->clips[static_cast<std::size_t>(index)]);
      EXPECT_TRUE(source.isPlaying());
      EXPECT_GE(source.volume, 0.4f);
      EXPECT_LE(source.volume, 0.6f);
      EXPECT_GE(source.pitch, 0.9f);
      EXPECT_LE(source.pitch, 1.1f);
      picks.push_back(index);
    }
    // Avoiding repeats needs at least two clips. With a single one the same clip has to be drawn
    // again and again, and no last index is kept.
    const bool avoided = c.avoidRepeats && c.clips >= 2;
    bool repeated = false;
    for (std::size_t i = 1; i < picks.size(); ++i) repeated |= picks[i] == picks[i - 1];
    EXPECT_EQ(repeated, !avoided || c.clips == 1);
    EXPECT_EQ(playlist->lastClipIndex, avoided ? picks.back() : -1);
    // Every clip must turn up at least once, so avoiding repeats may not shut one out for good.
    EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), static_cast<std::size_t>(c.clips));
  }
}

TEST_F(AudioPlayersTest, APlaylistLeavesAPlayingSourceAloneUnlessToldToInterruptAndStartsNoDisabledOne) {
  auto playlist = Playlist(Clips({5.0f, 5.0f}));
  engine::AudioSource& playing = Source(engine::CreateObject("Playing"));
  playing.clip = Clips({9.0f}).front();
  playing.volume = 0.9f;
  playing.Play();
  EXPECT_EQ(playlist->PlayRandomClip(playing, false, true, false, 0.0f), -1);
  EXPECT_EQ(ClipName(playing), "A");
  // Both lists name their first clip "A", so the length, 9 against the playlist's 5, is what
  // proves the clip was not replaced.
  EXPECT_EQ(playing.clip->length, 9.0f);
  EXPECT_EQ(playing.volume, 0.9f);
  EXPECT_EQ(playing.pitch, 1.0f);
  EXPECT_TRUE(playing.isPlaying());
  EXPECT_EQ(playlist->lastClipIndex, -1);

  engine::AudioSource& disabled = Source(engine::CreateObject("Disabled"));
  disabled.SetEnabled(false);
  // A disabled source still receives its clip, volume and pitch; it is only not started.
  const int index = playlist->PlayRandomClip(disabled, true, true, false, 0.0f);
  EXPECT_EQ(disabled.clip, playlist->clips[static_cast<std::size_t>(index)]);
  EXPECT_NE(disabled.volume, 1.0f);
  EXPECT_NE(disabled.pitch, 1.0f);
  EXPECT_FALSE(disabled.isPlaying());

  EXPECT_EQ(Playlist({})->PlayRandomClip(disabled, true, true, false, 0.0f), -1);
}

TEST_F(AudioPlayersTest, AOneShotSourceCopiesItsReferenceAndGoesOneFrameAfterItsClipEnds) {
  runtime.SetFrameStep(0.1);
  auto playlist = Playlist(Clips({0.35f}));
  engine::SceneObject& object = engine::CreateObject("Gun");
  OneShotHost& host = object.AddComponent<OneShotHost>();
  engine::AudioSource& reference = Source(object);
  reference.outputAudioMixerGroup =
      std::make_shared<engine::AudioMixerGroup>(std::weak_ptr<engine::AudioMixer>{}, "Effects", "Master/Effects");
  reference.priority = 20;
  reference.panStereo = -0.5f;
  reference.spatialBlend = 0.7f;
  reference.minDistance = 2.0f;
  reference.maxDistance = 40.0f;

  engine::Ref<engine::AudioSource> shot = playlist->PlayRandomOneShot(object, reference, false);
  ASSERT_TRUE(shot);
  // The one-shot is a second source on the same object, so it can sound without cutting off the
  // reference.
  EXPECT_NE(shot.get(), &reference);
  EXPECT_EQ(shot->outputAudioMixerGroup, reference.outputAudioMixerGroup);
  EXPECT_EQ(shot->priority, 20);
  EXPECT_EQ(shot->panStereo, -0.5f);
  EXPECT_EQ(shot->spatialBlend, 0.7f);
  EXPECT_EQ(shot->minDistance, 2.0f);
  EXPECT_EQ(shot->maxDistance, 40.0f);
  EXPECT_FALSE(shot->playOnAwake);
  EXPECT_GE(shot->volume, 0.4f);
  EXPECT_LE(shot->pitch, 1.1f);
  EXPECT_TRUE(shot->isPlaying());
  // The drawn clip is also written to the reference source.
  EXPECT_EQ(reference.clip, shot->clip);

  // The removal is a routine and does nothing until a behaviour runs it; the host on the same
  // object serves for that.
  host.StartRoutine(playlist->QueueOneShotRemoval(shot));
  int frames = 0;
  while (shot->isPlaying()) {
    runtime.Step();
    ++frames;
  }
  // Pitch shortens or stretches the clip to between 0.35 / 1.1 = 0.32 s and 0.35 / 0.9 = 0.39 s.
  // Both end within the fourth step of 0.1 s, so the count holds for any draw.
  EXPECT_EQ(frames, 4);  // 0.35 s at pitch 1.1 at most
  // The stopped source survives the frame it ended in and is gone after the next.
  EXPECT_TRUE(shot);
  runtime.Step();
  EXPECT_FALSE(shot);
  EXPECT_EQ(object.GetComponents<engine::AudioSource>().size(), 1u);

  // With the last argument true the reference source is given up as well, leaving the new one-shot
  // as the object's single source.
  engine::Ref<engine::AudioSource> second = playlist->PlayRandomOneShot(object, reference, true);
  runtime.Step();
  EXPECT_TRUE(second);
  EXPECT_EQ(object.GetComponents<engine::AudioSource>(), (std::vector<engine::Ref<engine::AudioSource>>{second}));
  EXPECT_FALSE(Playlist({})->PlayRandomOneShot(object, *second, false));
}

TEST_F(AudioPlayersTest, AnAudioPlayerMakesItsSourcePositionalAndPrefersItsPlaylistEvenAnEmptyOne) {
  engine::SceneObject& object = engine::CreateObject("Runner");
  // Added without the fixture's helper, which would clear playOnAwake itself and hide whether the
  // player does it.
  engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
  source.panStereo = 0.3f;
  source.loop = true;
  AudioPlayer& player = object.AddComponent<AudioPlayer>();
  EXPECT_EQ(player.audioSource, engine::Ref<engine::AudioSource>(source));
  EXPECT_EQ(source.panStereo, 0.0f);
  EXPECT_EQ(source.spatialBlend, 1.0f);
  EXPECT_FALSE(source.playOnAwake);
  EXPECT_FALSE(source.loop);

  player.audioClips = Clips({1.0f, 1.0f});
  // A playlist that is set wins over the clip list even when it has nothing to play, so no clip is
  // chosen. Setting it to null brings the list back into use.
  player.audioClipPlaylist = Playlist({});
  player.PlayRandomAudio();
  // Stepping a frame gives a delayed draw the chance to show itself before silence is checked.
  runtime.Step();
  EXPECT_FALSE(source.clip);
  EXPECT_FALSE(player.isPlaying());

  player.audioClipPlaylist = nullptr;
  player.PlayRandomAudio();
  EXPECT_TRUE(player.isPlaying());
  player.StopAudioPlayback();
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioPlayersTest, AnAudioPlayerListNeverRepeatsAClipAtOnceAndDrawsItsFirstFromAll) {
  std::set<std::string> firsts;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    engine::Random::Seed(seed);
    engine::SceneObject& object = engine::CreateObject("Eater");
    Source(object);
    AudioPlayer& player = object.AddComponent<AudioPlayer>();
    player.audioClips = Clips({1.0f, 1.0f, 1.0f});
    std::vector<std::string> played;
    for (int call = 0; call < 20; ++call) {
      player.PlayRandomAudio();
      // A draw of the last clip waits a frame and draws again.
      ASSERT_TRUE(StepFramesUntil([&] { return player.m_lastClipIndex >= 0 && player.isPlaying(); }, 50));
      played.push_back(ClipName(*player.audioSource));
      player.StopAudioPlayback();
      ASSERT_TRUE(StepFramesUntil([&] { return !player.isPlaying(); }, 1));
      if (played.size() > 1) {
        ASSERT_NE(played.back(), played[played.size() - 2]);
      }
    }
    firsts.insert(played.front());
  }
  // Twelve seeds have to produce each clip as a first pick, which would fail if the initial last
  // index ruled one out.
  EXPECT_EQ(firsts, (std::set<std::string>{"A", "B", "C"}));
}

TEST_F(AudioPlayersTest, AnAudioPlayerPlaysAtTheMomentItsSettingNames) {
  using PlayOn = AudioPlayer::PlayOnEvent;
  struct Case {
    PlayOn playOn;
    // Whether it played at creation, before its first frame, and at each of two later enables.
    std::vector<bool> played;
  };
  const std::vector<Case> cases{
      {PlayOn::None, {false, false, false, false}},
      {PlayOn::WhenCreated, {true, false, false, false}},
      {PlayOn::WhenEnabled, {true, false, true, true}},
      {PlayOn::BeforeFirstFrame, {false, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.playOn));
    engine::SceneObject& object = engine::CreateObject("Door");
    // Kept inactive while it is set up, so that playOn and the clips are in place when activation
    // triggers the creation and enable moments.
    object.SetActive(false);
    engine::AudioSource& source = Source(object);
    AudioPlayer& player = object.AddComponent<AudioPlayer>();
    player.playOn = c.playOn;
    player.audioClips = Clips({1.0f});
    std::vector<bool> played;
    // Stopping after each reading makes the next one show a fresh start. WhenEnabled therefore
    // reads true on activation, false after the first frame, then true on both later enables.
    auto took = [&] {
      played.push_back(source.isPlaying());
      source.Stop();
    };
    object.SetActive(true);
    took();
    runtime.Step();
    took();
    for (int again = 0; again < 2; ++again) {
      player.SetEnabled(false);
      player.SetEnabled(true);
      took();
    }
    EXPECT_EQ(played, c.played);
  }
}

TEST_F(AudioPlayersTest, LoopingSourcesMoveOnATenthOfASecondBeforeTheEndOfEachClip) {
  runtime.SetFrameStep(0.05);
  engine::SceneObject& object = engine::CreateObject("Jukebox");
  // The clips must be there before the components wake, so the object is activated after they are
  // assigned.
  object.SetActive(false);
  engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
  source.loop = true;
  AudioClipPlayer& player = object.AddComponent<AudioClipPlayer>();
  player.audioClips = Clips({1.0f, 1.0f, 1.0f});
  EXPECT_FALSE(player.isPlaying);
  object.SetActive(true);
  EXPECT_TRUE(player.isPlaying);  // the source plays on creation, so enabling drew a clip
  const std::string first = ClipName(source);
  ASSERT_TRUE(source.isPlaying());
  EXPECT_FALSE(player.AtEndOfCurrentClip());

  runtime.AdvanceSeconds(0.9);
  EXPECT_FALSE(player.AtEndOfCurrentClip());
  // At 0.9 s the clip is still the first one. Three frames of 0.05 s are enough to pass into its
  // last tenth of a second and have another clip take over from its beginning.
  ASSERT_TRUE(StepFramesUntil([&] { return ClipName(source) != first; }, 3));
  EXPECT_LT(source.time(), 0.1f);

  engine::SceneObject& other = engine::CreateObject("Loop");
  engine::AudioSource& own = other.AddComponent<engine::AudioSource>();
  own.clip = Clips({1.0f}).front();
  own.loop = true;
  // This player works with the single clip already on its source, so moving on means starting that
  // clip again, seen as the time falling back below 0.1 s.
  AudioSourcePlayer& restarter = other.AddComponent<AudioSourcePlayer>();
  EXPECT_TRUE(restarter.isPlaying());
  runtime.AdvanceSeconds(0.85);
  EXPECT_FALSE(restarter.AtEndOfCurrentClip());
  ASSERT_TRUE(StepFramesUntil([&] { return own.time() < 0.1f; }, 3));
  EXPECT_TRUE(restarter.isPlaying());
}

}  // namespace
}  // namespace foundation_testing
