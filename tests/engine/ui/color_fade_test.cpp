/*
 * Steps two colour fades by hand, giving a game-time and a real-time length per call, to check
 * which of the two moves a fade and where it ends.
 */
#include "engine/ui/color_fade.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorFadeTest, ReachesItsTargetAfterTheDurationOnItsOwnClock) {
  const Color from = Color::White();
  const Color to(0, 0, 0, 0);
  ColorFade realTime(from, to, 0.2f, /*ignoreTimeScale=*/true);
  ColorFade gameTime(from, to, 0.2f, /*ignoreTimeScale=*/false);

  // Game time stands still (time scale 0) while real time runs.
  EXPECT_EQ(realTime.Advance(0.0f, 0.1f), Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(gameTime.Advance(0.0f, 0.1f), from);
  EXPECT_FALSE(realTime.finished());

  // The steps now add up to 0.25 s against a duration of 0.2 s, so the result is held at the
  // target.
  EXPECT_EQ(realTime.Advance(0.0f, 0.15f), to) << "never overshoots";
  EXPECT_TRUE(realTime.finished());
  EXPECT_FALSE(gameTime.finished());
}

TEST(ColorFadeTest, ZeroDurationEndsAtOnce) {
  ColorFade fade(Color::White(), Color::Red(), 0.0f, false);
  EXPECT_EQ(fade.Advance(0.0f, 0.0f), Color::Red());
  EXPECT_TRUE(fade.finished());
}

}  // namespace
}  // namespace engine
