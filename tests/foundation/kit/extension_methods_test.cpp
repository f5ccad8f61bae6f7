/*
 * Covers the helpers of ExtensionMethods one by one: truncating and rounding numbers, facing,
 * component lookup, one-shot sounds and image colour. The calculations run through tables of
 * cases, while the rest build small scene objects and step a frame just where a destroy has to
 * take effect.
 */
#include "foundation/kit/extension_methods.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using ::testing::ElementsAre;

// Empty on purpose: it only has to be found by type.
class Marker : public engine::Behaviour {
  ENGINE_COMPONENT(Marker)
};

class ExtensionMethodsTest : public FoundationTest {};

TEST_F(ExtensionMethodsTest, TruncateKeepsTwoDecimalsTowardZero) {
  EXPECT_FLOAT_EQ(ExtensionMethods::Truncate(1.239f), 1.23f);
  // Tells truncation from flooring, which would give -1.24.
  EXPECT_FLOAT_EQ(ExtensionMethods::Truncate(-1.239f), -1.23f);
  EXPECT_FLOAT_EQ(ExtensionMethods::Truncate(7.0f), 7.0f);
}

TEST_F(ExtensionMethodsTest, RoundFollowsTheMidpointMode) {
  using engine::MidpointRounding;
  struct Case {
    float value;
    int decimals;
    MidpointRounding mode;
    float expected;
  };
  // 2.5 and 1.25 are exact in binary, so they are true midpoints and the mode decides: 2 or 3, and
  // 1.2 or 1.3. 3.14159 is no midpoint at three decimals and rounds to 3.142 either way.
  const Case cases[] = {
      {2.5f, 0, MidpointRounding::ToEven, 2.0f},         {2.5f, 0, MidpointRounding::AwayFromZero, 3.0f},
      {-2.5f, 0, MidpointRounding::AwayFromZero, -3.0f}, {1.25f, 1, MidpointRounding::ToEven, 1.2f},
      {1.25f, 1, MidpointRounding::AwayFromZero, 1.3f},  {3.14159f, 3, MidpointRounding::ToEven, 3.142f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ExtensionMethods::Round(c.value, c.decimals, c.mode), c.expected) << c.value << " @" << c.decimals;
  }
}

TEST_F(ExtensionMethodsTest, FacingUsesTheDirectionToTheTargetAgainstTheThreshold) {
  engine::SceneObject& viewer = engine::CreateObject("Viewer");
  engine::SceneObject& target = engine::CreateObject("Target");
  struct Case {
    engine::Vector3 targetPosition;
    float threshold;
    bool facing;
  };
  // The viewer keeps its default pose, looking down +z. The comparison is strict, and a target at
  // the same position counts as a dot product of 0, which passes -0.1 but fails 0.
  const Case cases[] = {
      {{0, 0, 5}, 0.9f, true},    // straight ahead
      {{0, 0, -5}, 0.9f, false},  // straight behind
      {{5, 0, 0}, 0.0f, false},   // square to the side: the dot product is 0, not above it
      {{0, 0, 0}, -0.1f, true},   // same position: no direction
      {{0, 0, 0}, 0.0f, false},
  };
  for (const Case& c : cases) {
    target.transform().SetPosition(c.targetPosition);
    EXPECT_EQ(ExtensionMethods::IsFacingTarget(viewer.transform(), target.transform(), c.threshold), c.facing)
        << c.targetPosition.x << "," << c.targetPosition.z << " > " << c.threshold;
  }
  // The target now stands 45 degrees to the side. An integer threshold is taken as an angle in
  // degrees, so 50 includes it and 40 does not; as a dot product, about 0.71, it would fail both.
  target.transform().SetPosition({1, 0, 1});
  EXPECT_TRUE(ExtensionMethods::IsFacingTarget(viewer.transform(), target.transform(), 50));
  EXPECT_FALSE(ExtensionMethods::IsFacingTarget(viewer.transform(), target.transform(), 40));
}

TEST_F(ExtensionMethodsTest, TryGetComponentIsTrueOnlyForALiveComponent) {
  engine::SceneObject& object = engine::CreateObject("Holder");
  auto& marker = object.AddComponent<Marker>();
  engine::Ref<Marker> found;
  EXPECT_TRUE(ExtensionMethods::TryGetComponent(object, found));
  EXPECT_EQ(found.get(), &marker);
  EXPECT_TRUE(ExtensionMethods::TryGetComponent(object.transform(), found)) << "looked up on the component's object";

  engine::Destroy(marker);
  // The component is gone after the step while its object lives on, so the lookup fails for the
  // component alone.
  runtime.Step();
  EXPECT_FALSE(ExtensionMethods::TryGetComponent(object, found));
  EXPECT_FALSE(found);
}

TEST_F(ExtensionMethodsTest, PlayOneShotPlaysTheSourcesClipOrLogsItsAbsence) {
  auto& source = engine::CreateObject("Speaker").AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  ExtensionMethods::PlayOneShot(source);
  // Taking the errors also empties the log, so the later check sees just what the two plays with a
  // clip have logged.
  EXPECT_THAT(TakeErrors(), ElementsAre("No AudioClip present for Speaker (AudioSource)"));
  EXPECT_TRUE(source.playback().oneShots().empty());

  source.clip = std::make_shared<engine::AudioClip>("Ding", 1.0f);
  ExtensionMethods::PlayOneShot(source);
  ExtensionMethods::PlayOneShot(source);
  EXPECT_EQ(source.playback().oneShots().size(), 2u) << "one-shots play on top of each other";
  EXPECT_TRUE(TakeErrors().empty()) << "a source with a clip plays without complaint";
}

TEST_F(ExtensionMethodsTest, SetColorSetsTheImagesOwnColour) {
  auto& image = engine::CreateObject("Icon").AddComponent<engine::Image>();
  ExtensionMethods::SetColor(image, engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_EQ(image.color, engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
}

}  // namespace
}  // namespace foundation_testing
