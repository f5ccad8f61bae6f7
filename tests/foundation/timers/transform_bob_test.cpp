/*
 * Moves a bobbing object frame by frame between its starting place and that place plus bobVector,
 * and checks how each interpolation mode behaves at the far end. The linear modes snap onto the
 * end and turn round, while the spherical one stays there. A separate test checks that a child
 * moved to the root keeps its place in the world.
 */
#include "foundation/timers/transform_bob.h"

#include "foundation/timers/transform_to_root.h"
#include "tests/foundation/foundation_test.h"
#include "tests/support/engine_test.h"

namespace foundation_testing {
namespace {

class TransformBobTest : public FoundationTest {
 protected:
  TransformBob& CreateBob(const engine::Vector3& bobVector, TransformBob::LerpTypes type) {
    engine::SceneObject& object = engine::CreateObject("Bob");
    // The start is set before the component is added, so the bob takes height 2 as its near end.
    object.transform().SetLocalPosition({0, 2, 0});
    auto& bob = object.AddComponent<TransformBob>();
    bob.bobVector = bobVector;
    bob.lerpType = type;
    bob.animationSpeed = 5.0f;
    return bob;
  }
};

TEST_F(TransformBobTest, TheLinearModesDropOneUnitAndComeBack) {
  for (auto type : {TransformBob::LerpTypes::LERP_CLAMPED, TransformBob::LerpTypes::LERP_UNCLAMPED}) {
    auto& bob = CreateBob({0, -1, 0}, type);
    float lowest = 2.0f;
    bool reachedBottom = false;
    bool backAtTop = false;
    // The frame limit keeps a bob that never turns from looping forever. The exact comparisons
    // with 1 and 2 rely on the snap at each end.
    for (int frame = 0; frame < 600 && !backAtTop; ++frame) {
      runtime.Step();
      const float y = bob.transform().localPosition().y;
      lowest = std::min(lowest, y);
      reachedBottom = reachedBottom || y == 1.0f;
      backAtTop = reachedBottom && y == 2.0f;
    }
    EXPECT_TRUE(reachedBottom) << "snapped onto the far end";
    EXPECT_TRUE(backAtTop) << "and reversed to the start";
    EXPECT_GE(lowest, 1.0f);
  }
}

TEST_F(TransformBobTest, ABobWithoutAVerticalPartFlipsItsTargetEveryFrame) {
  // Both ends, (0, 2, 0) and (1, 2, 0), lie at the same height, so each frame counts as an arrival
  // and swaps the target.
  auto& bob = CreateBob({1, 0, 0}, TransformBob::LerpTypes::LERP_UNCLAMPED);
  runtime.Step();
  EXPECT_EQ(bob.localTargetPosition, engine::Vector3(0, 2, 0)) << "snapped to the far end, heading back";
  runtime.Step();
  EXPECT_EQ(bob.localTargetPosition, engine::Vector3(1, 2, 0));
}

TEST_F(TransformBobTest, TheSphericalModesStayAtTheFarEnd) {
  auto& bob = CreateBob({0, -1, 0}, TransformBob::LerpTypes::SLERP_UNCLAMPED);
  runtime.StepFrames(300);
  // Compared with a tolerance, since the spherical mode closes in on the end without the turn of
  // the linear ones.
  EXPECT_NEAR(bob.transform().localPosition().y, 1.0f, 0.001f);
  EXPECT_EQ(bob.localTargetPosition, engine::Vector3(0, 1, 0)) << "never reverses";
}

using TransformToRootTest = test_support::EngineTest;

TEST_F(TransformToRootTest, TheObjectBecomesARootKeepingItsWorldPlacement) {
  engine::SceneObject& parent = engine::CreateObject("Parent");
  parent.transform().SetPosition({1, 1, 1});
  engine::SceneObject& child = engine::CreateObject("Child");
  child.transform().SetParent(parent.transform());
  child.transform().SetLocalPosition({2, 0, 0});
  // Takes effect as the component is added, with no frame stepped. The parent at (1, 1, 1) and the
  // local (2, 0, 0) make the world position (3, 1, 1).
  child.AddComponent<TransformToRoot>();
  EXPECT_FALSE(child.transform().parent());
  EXPECT_EQ(child.transform().position(), engine::Vector3(3, 1, 1));
}

}  // namespace
}  // namespace foundation_testing
