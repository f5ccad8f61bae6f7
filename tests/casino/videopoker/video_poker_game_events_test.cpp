/*
 * Checks that disposing the event holder empties its frame, physics and game time events. Two of
 * them are raised first and must reach their listeners, so the emptiness afterwards is not that of
 * events nobody had joined.
 */
#include "casino/videopoker/video_poker_game_events.h"

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace {

using VideoPoker::Game::Scripts::GameEvents;

class VideoPokerGameEventsTest : public test_support::EngineTest {};

TEST_F(VideoPokerGameEventsTest, DisposingTheHolderDropsEveryListener) {
  GameEvents events;
  float frames = 0.0f;
  double gameTime = 0.0;
  events.FrameUpdate.Add([&frames](float delta) { frames += delta; });
  events.PhysicsUpdate.Add([&frames](float delta) { frames += delta; });
  events.GameTimeUpdate.Add([&gameTime](double time) { gameTime = time; });
  events.FrameUpdate.Raise(0.5f);
  events.GameTimeUpdate.Raise(3.0);
  // The physics listener adds to the same sum, so exactly 0.5 also shows that raising one event
  // leaves the other alone.
  EXPECT_FLOAT_EQ(frames, 0.5f);
  EXPECT_DOUBLE_EQ(gameTime, 3.0);

  events.Dispose();
  EXPECT_TRUE(events.FrameUpdate.empty());
  EXPECT_TRUE(events.PhysicsUpdate.empty());
  EXPECT_TRUE(events.GameTimeUpdate.empty());
}

}  // namespace
