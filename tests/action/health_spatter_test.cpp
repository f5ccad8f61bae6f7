/*
 * Drives a health bar image through several fill amounts and checks after each frame that the
 * spatter image's alpha is one minus the fill, while its red, green and blue stay put.
 */
#include "action/health_spatter.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "tests/support/engine_test.h"

namespace {

using SolvaneGames::HealthSpatter;

class HealthSpatterTest : public test_support::EngineTest {};

TEST_F(HealthSpatterTest, TheSpatterShowsWhatTheHealthBarLacksAndKeepsItsColour) {
  engine::Image& bar = engine::CreateObject("HealthValue").AddComponent<engine::Image>();
  engine::Image& spatter = engine::CreateObject("Spatter").AddComponent<engine::Image>();
  spatter.color = {0.8f, 0.1f, 0.2f, 0.0f};
  HealthSpatter& effect = engine::CreateObject("HUD").AddComponent<HealthSpatter>();
  effect.SpatterImage = spatter;
  effect.HealthValue = bar;

  for (const float fill : {1.0f, 0.25f, 0.0f, 0.6f}) {
    SCOPED_TRACE(fill);
    bar.SetFillAmount(fill);
    runtime.Step();
    EXPECT_FLOAT_EQ(spatter.color.a, 1.0f - fill);
    EXPECT_FLOAT_EQ(spatter.color.r, 0.8f);
    EXPECT_FLOAT_EQ(spatter.color.g, 0.1f);
    EXPECT_FLOAT_EQ(spatter.color.b, 0.2f);
  }

  // With the reference cleared, emptying the bar must not reach the spatter: alpha keeps 0.4, left
  // by the loop's last fill, 1 - 0.6.
  effect.HealthValue = {};
  bar.SetFillAmount(0.0f);
  runtime.Step();
  EXPECT_FLOAT_EQ(spatter.color.a, 0.4f);
}

}  // namespace
