/*
 * Camera noise and timed impulses are evaluated directly at chosen times, without a running scene.
 * Noise scales with its gain, while impulses on the requested channels are summed as they fade
 * linearly.
 */
#include <gtest/gtest.h>

#include "engine/fx/camera_noise.h"
#include "engine/fx/impulse_signals.h"

namespace engine {
namespace {

TEST(CameraNoiseTest, AmplitudeGainScalesTheShake) {
  CameraNoise noise;
  EXPECT_EQ(noise.Offset(0.37f), Vector3{0.0f});
  noise.amplitudeGain = 1.0f;
  Vector3 one = noise.Offset(0.37f);
  EXPECT_GT(glm::length(one), 0.0f);
  noise.amplitudeGain = 3.0f;
  Vector3 three = noise.Offset(0.37f);
  EXPECT_FLOAT_EQ(three.x, one.x * 3.0f);
  EXPECT_FLOAT_EQ(three.y, one.y * 3.0f);
}

TEST(ImpulseSignalsTest, ImpulsesFadeOverTheirDurationOnTheirChannels) {
  ImpulseSignals signals;
  signals.Add({Vector3{0, 2, 0}, 1.0f, 0.5f, 0b01});
  signals.Add({Vector3{4, 0, 0}, 1.0f, 1.0f, 0b10});
  // At 1.25 the first impulse is half through its 0.5 s, leaving 1 of 2, and the second a quarter
  // through its 1 s, leaving 3 of 4.
  EXPECT_EQ(signals.SignalAt(1.25f, 0b01), (Vector3{0, 1, 0}));
  EXPECT_EQ(signals.SignalAt(1.25f, 0b11), (Vector3{3, 1, 0}));
  EXPECT_EQ(signals.SignalAt(0.5f, 0b11), Vector3{0.0f});  // not yet sent
  signals.DropFinished(1.5f);
  EXPECT_EQ(signals.SignalAt(1.5f, 0b11), (Vector3{2, 0, 0}));
  signals.DropFinished(2.0f);
  EXPECT_TRUE(signals.empty());
}

}  // namespace
}  // namespace engine
