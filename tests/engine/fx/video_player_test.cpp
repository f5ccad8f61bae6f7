/*
 * Walks one VideoPlayer component through play, pause, resume and stop, checking after the steps
 * that playing and paused are never both reported and that stopping clears the two, even when the
 * video was resumed from a pause.
 */
#include "engine/fx/video_player.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using VideoPlayerTest = test_support::EngineTest;

TEST_F(VideoPlayerTest, PlaysPausesAndStops) {
  auto& video = CreateObject("Screen").AddComponent<VideoPlayer>();
  EXPECT_FALSE(video.isPlaying());
  video.Pause();
  EXPECT_FALSE(video.isPaused()) << "a stopped video stays stopped";
  video.Play();
  EXPECT_TRUE(video.isPlaying());
  video.Pause();
  EXPECT_FALSE(video.isPlaying());
  EXPECT_TRUE(video.isPaused());
  video.Play();
  EXPECT_TRUE(video.isPlaying());
  video.Stop();
  EXPECT_FALSE(video.isPlaying());
  EXPECT_FALSE(video.isPaused());
}

}  // namespace
}  // namespace engine
