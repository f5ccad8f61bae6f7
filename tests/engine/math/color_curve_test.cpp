/*
 * Pins down the arithmetic of colours, gradients and animation curves with values worked out by
 * hand. Colours may leave the range 0 to 1 while they are computed with and are clamped when
 * written as HTML text. Gradients and curves look up the keys around a time and hold their end
 * values outside them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/gradient.h"

namespace engine {
namespace {

TEST(Color, ChannelArithmeticIsUnclamped) {
  const Color sum = Color(0.8f, 0.5f, 0.2f, 1) + Color(0.4f, 0.6f, -0.4f, 1);
  EXPECT_FLOAT_EQ(sum.r, 1.2f);
  EXPECT_FLOAT_EQ(sum.b, -0.2f);
  EXPECT_FLOAT_EQ(sum.a, 2.0f);
  EXPECT_EQ(Color(1, 1, 1, 1) * 2.0f, Color(2, 2, 2, 2));
  // Lerp limits the factor 2 to 1 and stops at white; the unclamped form runs on to 2. Alpha stays
  // 1 there because both ends have alpha 1.
  EXPECT_EQ(Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
  EXPECT_EQ(LerpUnclamped(Color::Black(), Color::White(), 2.0f), Color(2, 2, 2, 1));
}

TEST(Color, HtmlTexts) {
  EXPECT_EQ(Color::FromHtml("#FF8000"), Color(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(Color::FromHtml("#ff800080"), Color(1, 128 / 255.0f, 0, 128 / 255.0f));
  // The short form doubles its digits, so 8 is read as 88 hex, which is 136.
  EXPECT_EQ(Color::FromHtml("#f80"), Color(1, 136 / 255.0f, 0, 1));
  for (const char* bad : {"FF8000", "#FF800", "#GG8000", "", "#", "#FF8000FF00"}) {
    EXPECT_EQ(Color::FromHtml(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(Color(1, 0.5f, 0, 1).ToHtmlRgb(), "#FF8000");  // 127.5 rounds to even
  // Channels are clamped before they are written: 2 gives FF, -1 gives 00, 0.2 gives 51 or 33 hex,
  // and 0.5 gives 80.
  EXPECT_EQ(Color(2, -1, 0.2f, 0.5f).ToHtmlRgba(), "#FF003380");
}

TEST(Gradient, EvaluatesColourAndAlphaKeysClamped) {
  const Gradient gradient({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
  const Color middle = gradient.Evaluate(0.25f);
  EXPECT_FLOAT_EQ(middle.r, 0.75f);
  EXPECT_FLOAT_EQ(middle.b, 0.25f);
  // Alpha has its own keys, 1 at time 0 and 0 at 0.5, so 0.25 is half way between them although it
  // is a quarter of the way between the colours.
  EXPECT_FLOAT_EQ(middle.a, 0.5f);
  EXPECT_EQ(gradient.Evaluate(-3.0f), gradient.Evaluate(0.0f));
  EXPECT_EQ(gradient.Evaluate(7.0f), Color(0, 0, 1, 0));
  EXPECT_EQ(Gradient().Evaluate(0.5f), Color::White());
  Gradient fixed({{Color::Red(), 0.3f}, {Color::Green(), 0.6f}}, {});
  // In fixed mode nothing is blended: a time between two keys takes the colour of the later one,
  // so 0.4 is already green.
  fixed.SetMode(GradientMode::Fixed);
  EXPECT_EQ(fixed.Evaluate(0.4f), Color::Green());
  EXPECT_EQ(fixed.Evaluate(0.1f), Color::Red());
}

TEST(AnimationCurve, WithoutKeysIsZeroAndHoldsEndValuesOutside) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  const AnimationCurve one({{0.5f, 3.0f, 0, 0}});
  EXPECT_EQ(one.Evaluate(-1.0f), 3.0f);
  EXPECT_EQ(one.Evaluate(9.0f), 3.0f);
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_EQ(linear.Evaluate(-1.0f), 0.0f);
  EXPECT_EQ(linear.Evaluate(3.0f), 4.0f);
  EXPECT_EQ(linear.Evaluate(NAN), 0.0f);
}

TEST(AnimationCurve, HermiteBetweenKeys) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
  for (const float t : {0.25f, 0.5f, 1.0f, 1.5f}) EXPECT_FLOAT_EQ(linear.Evaluate(t), 2.0f * t);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 1, 1, 0);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 1.0f - 0.15625f);  // 3t^2 - 2t^3 at 0.25
  // Flat keys 0, 1, 2 at 0, 0.25, 0.5: rounding gives the phase steps.
  const AnimationCurve phases({{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {0.5f, 2, 0, 0}});
  // A flat segment passes its half value at its middle, here 0.125 and 0.375, so times just before
  // and after these round to different phases.
  EXPECT_EQ(std::nearbyint(phases.Evaluate(0.12f)), 0.0f);
  EXPECT_EQ(std::nearbyint(phases.Evaluate(0.13f)), 1.0f);
  EXPECT_EQ(std::nearbyint(phases.Evaluate(0.37f)), 1.0f);
  EXPECT_EQ(std::nearbyint(phases.Evaluate(0.38f)), 2.0f);
  // The infinite tangent turns the segment into a step, which holds 1 until the key at time 1.
  const AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
  AnimationCurve curve;
  // The result is the index after sorting: time 0 goes in front of time 1 and gets 0, then 0.5
  // lands between them and gets 1.
  EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0u);
  EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0u);
  EXPECT_EQ(curve.AddKey(0.5f, 5.0f), 1u);
  EXPECT_EQ(curve.AddKey(0.5f, 6.0f), 1u);  // same time replaces
  EXPECT_EQ(curve.Length(), 3u);
  EXPECT_EQ(curve.Evaluate(0.5f), 6.0f);
}

}  // namespace
}  // namespace engine
