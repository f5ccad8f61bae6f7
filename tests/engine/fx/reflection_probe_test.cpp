/*
 * Requests probe renders and checks by their ids that they finish at a render point, not at the
 * call, and only while the probe is enabled.
 */
#include "engine/fx/reflection_probe.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ReflectionProbeTest = test_support::EngineTest;

TEST_F(ReflectionProbeTest, ARenderFinishesAtALaterRenderPointWhileTheProbeIsOn) {
  auto& probe = CreateObject("Chrome").AddComponent<ReflectionProbe>();
  const int first = probe.RenderProbe();
  const int second = probe.RenderProbe();
  EXPECT_NE(first, second);
  EXPECT_FALSE(probe.IsFinishedRendering(first));
  // One step finishes both waiting requests, not just the newest.
  runtime.Step();
  EXPECT_TRUE(probe.IsFinishedRendering(first));
  EXPECT_TRUE(probe.IsFinishedRendering(second));
  EXPECT_FALSE(probe.IsFinishedRendering(second + 1)) << "never handed out";
  EXPECT_FALSE(probe.IsFinishedRendering(0));

  probe.SetEnabled(false);
  // A disabled probe still hands out an id, but the request waits. It is not lost: the first step
  // after enabling finishes it.
  const int third = probe.RenderProbe();
  runtime.Step();
  EXPECT_FALSE(probe.IsFinishedRendering(third));
  probe.SetEnabled(true);
  runtime.Step();
  EXPECT_TRUE(probe.IsFinishedRendering(third));
}

}  // namespace
}  // namespace engine
