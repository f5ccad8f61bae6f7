/*
 * Steps the playback clock of an audio source without a scene or runtime, and checks its position
 * and whether it still plays. The playback keeps the position, pause state, delay and one-shots,
 * while the clip, pitch and loop flag are handed in anew at every step. A test can therefore
 * change those between steps and see the change take effect at the next one.
 */
#include "engine/audio/audio_playback.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// Steps are powers of two so positions add up exactly.
constexpr float kStep = 0.125f;

AudioClipPtr Clip(float length) { return std::make_shared<AudioClip>("clip", length); }

struct Source {
  AudioClipPtr clip = Clip(1.0f);
  float pitch = 1.0f;
  bool loop = false;
  AudioPlayback playback;

  void Advance(int steps = 1) {
    // The clip goes in as a plain pointer that is null once the clip is cleared, and a step then
    // has just the one-shots to move.
    for (int i = 0; i < steps; ++i) playback.Advance(kStep, clip.get(), pitch, loop);
  }
};

TEST(AudioPlaybackTest, NonLoopingClipStopsAtItsEndAtEveryPitch) {
  struct Case {
    float pitch;
    int stepsToEnd;
  };
  // The step count is the length divided by 0.125 times the pitch: at pitch 2 each step covers
  // 0.25, so a clip of one second ends after 4.
  for (Case c : {Case{1.0f, 8}, Case{2.0f, 4}, Case{0.5f, 16}}) {
    SCOPED_TRACE(c.pitch);
    Source source;
    source.pitch = c.pitch;
    source.playback.Play();
    source.Advance(c.stepsToEnd - 1);
    EXPECT_TRUE(source.playback.isPlaying());
    EXPECT_FLOAT_EQ(source.playback.time(), (c.stepsToEnd - 1) * kStep * c.pitch);
    source.Advance();
    EXPECT_FALSE(source.playback.isPlaying());
    // Reaching the end rewinds, so the position is 0 and not the clip's length.
    EXPECT_EQ(source.playback.time(), 0.0f);
  }
}

TEST(AudioPlaybackTest, LoopingClipWrapsAndKeepsPlaying) {
  Source source;
  source.loop = true;
  source.playback.Play();
  source.Advance(10);
  EXPECT_TRUE(source.playback.isPlaying());
  // Ten steps cover 1.25 seconds, and the part beyond the clip's length is kept rather than
  // dropped.
  EXPECT_FLOAT_EQ(source.playback.time(), 0.25f);
}

TEST(AudioPlaybackTest, PauseKeepsThePositionUntilUnPause) {
  Source source;
  source.playback.Play();
  source.Advance(2);
  source.playback.Pause();
  source.Advance(100);
  EXPECT_FALSE(source.playback.isPlaying());
  EXPECT_TRUE(source.playback.isPaused());
  EXPECT_FLOAT_EQ(source.playback.time(), 0.25f);

  source.playback.UnPause();
  source.Advance();
  EXPECT_TRUE(source.playback.isPlaying());
  EXPECT_FLOAT_EQ(source.playback.time(), 0.375f);
}

TEST(AudioPlaybackTest, OneShotsDoNotCutTheClipAndEndOnTheirOwn) {
  Source source;
  source.playback.Play();
  source.Advance(2);
  // Both begin with the clip at 0.25, so two steps later the shorter has ended and the longer is
  // half done.
  source.playback.PlayOneShot(Clip(0.5f), 0.8f);
  source.playback.PlayOneShot(Clip(0.25f), 1.0f);
  source.Advance();
  EXPECT_FLOAT_EQ(source.playback.time(), 0.375f);
  ASSERT_EQ(source.playback.oneShots().size(), 2u);
  EXPECT_FLOAT_EQ(source.playback.oneShots()[0].volumeScale, 0.8f);

  source.Advance();
  ASSERT_EQ(source.playback.oneShots().size(), 1u);
  EXPECT_FLOAT_EQ(source.playback.oneShots()[0].clip->length, 0.5f);

  // Restarting the clip leaves the one-shot running; the source plays while either does.
  source.playback.Play();
  // Two steps of this one-shot remain. With the clip then taken away, it alone keeps the source
  // playing for one more step and ends on the second.
  EXPECT_EQ(source.playback.oneShots().size(), 1u);
  source.clip = nullptr;
  source.Advance();
  EXPECT_TRUE(source.playback.isPlaying());
  source.Advance();
  EXPECT_FALSE(source.playback.isPlaying());
}

TEST(AudioPlaybackTest, StopEndsTheClipAndItsOneShotsAndRewinds) {
  Source source;
  source.playback.Play();
  source.playback.PlayOneShot(Clip(5.0f), 1.0f);
  source.Advance(3);
  // Unlike a pause, this discards the one-shot, which had most of its five seconds left, and gives
  // up the position.
  source.playback.Stop();
  EXPECT_FALSE(source.playback.isPlaying());
  EXPECT_TRUE(source.playback.oneShots().empty());
  EXPECT_EQ(source.playback.time(), 0.0f);
}

TEST(AudioPlaybackTest, DelayedPlayCountsAsPlayingAndStartsAfterTheDelay) {
  Source source;
  source.playback.Play(0.25f);
  source.Advance();
  EXPECT_TRUE(source.playback.isPlaying());
  EXPECT_EQ(source.playback.time(), 0.0f);
  // The first of these uses up the rest of the delay, and the second moves the clip by 0.125.
  source.Advance(2);
  EXPECT_FLOAT_EQ(source.playback.time(), 0.125f);
}

TEST(AudioPlaybackTest, PitchAtOrBelowZeroOrNotFiniteHoldsThePosition) {
  for (float pitch : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(pitch);
    Source source;
    source.loop = true;
    source.pitch = pitch;
    source.playback.Play();
    source.playback.PlayOneShot(Clip(0.5f), 1.0f);
    source.Advance(20);
    EXPECT_TRUE(source.playback.isPlaying());
    EXPECT_EQ(source.playback.time(), 0.0f);
    source.pitch = 1.0f;
    // The one-shot follows the pitch too: 20 held steps used none of its 0.5 seconds, so it needs
    // the full four here.
    source.Advance(4);
    EXPECT_TRUE(source.playback.oneShots().empty()) << "it plays on once the pitch is a number again";
  }
}

TEST(AudioPlaybackTest, SeekingIsClampedToTheClip) {
  Source source;
  // The playback does not hold the clip, so the caller passes it to supply the upper limit. The
  // clip's exact length is allowed as a position.
  source.playback.SetTime(3.0f, source.clip.get());
  EXPECT_EQ(source.playback.time(), 1.0f);
  source.playback.SetTime(-1.0f, source.clip.get());
  EXPECT_EQ(source.playback.time(), 0.0f);
}

}  // namespace
}  // namespace engine
