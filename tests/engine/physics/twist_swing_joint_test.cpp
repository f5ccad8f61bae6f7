#include "engine/physics/twist_swing_joint.h"

#include <algorithm>
#include <cmath>

#include "tests/engine/physics/scene_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// The turn of `child` about `axis` (in its own space) relative to `parent`, in degrees, measured
// from the rotations alone.
float TwistDegrees(Quaternion parent, Quaternion child, Vector3 axis) {
  const Quaternion relative = glm::inverse(parent) * child;
  const float along = glm::dot(Vector3(relative.x, relative.y, relative.z), axis);
  float degrees = glm::degrees(2.0f * std::atan2(along, relative.w));
  if (degrees > 180.0f) degrees -= 360.0f;
  if (degrees <= -180.0f) degrees += 360.0f;
  return degrees;
}

class TwistSwingJointTest : public SceneTest {
 protected:
  // A 1 m bar along x from `left`, with a body.
  Rigidbody& Link(const char* name, Vector3 left) {
    BoxCollider& bar = Box(name, left + Vector3(0.5f, 0, 0), {1, 0.2f, 0.2f});
    return Body(bar);
  }
  // Held at its left end to `to` (the world when absent), twisting about `axis`.
  TwistSwingJoint& Hinge(Rigidbody& body, const Ref<Rigidbody>& to, Vector3 axis) {
    TwistSwingJoint& joint = body.sceneObject().AddComponent<TwistSwingJoint>();
    joint.SetConnectedBody(to);
    joint.SetAnchor({-0.5f, 0, 0});
    joint.SetAxis(axis);
    joint.SetSwingAxis({0, 1, 0});
    joint.SetLowTwistLimit({-20.0f});
    joint.SetHighTwistLimit({70.0f});
    joint.SetSwing1Limit({30.0f});
    joint.SetSwing2Limit({0.0f});
    return joint;
  }
};

TEST_F(TwistSwingJointTest, AChainFallsWithinItsAsymmetricTwistLimitsAndComesToRest) {
  struct Case {
    const char* label;
    Vector3 axis;  // falling turns the bars negatively about +z, positively about -z
    bool kinematicFirst;
    float firstRest;  // the first bar's twist at rest
  };
  const Case cases[] = {
      {"onto the low limit", {0, 0, 1}, false, -20.0f},
      {"onto the high limit", {0, 0, -1}, false, 70.0f},
      {"held kinematic, then let go", {0, 0, 1}, true, -20.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RestartScene();
    std::vector<Rigidbody*> links;
    for (int i = 0; i < 3; ++i) {
      const std::string name = "link" + std::to_string(i);
      links.push_back(&Link(name.c_str(), {static_cast<float>(i), 5, 0}));
      links.back()->SetDrag(0.5f);
      links.back()->SetAngularDrag(0.5f);
      links.back()->SetIsKinematic(c.kinematicFirst);
      Hinge(*links.back(), i > 0 ? Ref<Rigidbody>(links[i - 1]) : Ref<Rigidbody>(), c.axis);
    }
    if (c.kinematicFirst) {
      Steps(10);
      for (Rigidbody* link : links) {
        EXPECT_EQ(link->position().y, 5.0f);
        link->SetIsKinematic(false);
      }
    }
    float lowest = 0.0f;
    float highest = 0.0f;
    float widestSwing = 0.0f;
    bool asleep = false;
    for (int frame = 0; frame < 1500 && !asleep; ++frame) {
      Steps(1);
      for (std::size_t i = 0; i < links.size(); ++i) {
        const Quaternion parent = i > 0 ? links[i - 1]->rotation() : Quaternion(1, 0, 0, 0);
        const float twist = TwistDegrees(parent, links[i]->rotation(), c.axis);
        lowest = std::min(lowest, twist);
        highest = std::max(highest, twist);
        widestSwing = std::max(widestSwing, std::abs(TwistDegrees(parent, links[i]->rotation(), {0, 1, 0})));
      }
      asleep = std::ranges::all_of(links, [](const Rigidbody* link) { return link->IsSleeping(); });
    }
    EXPECT_TRUE(asleep);
    // Bullet's limits are stiff, not rigid: a bar landing on one sinks past it by up to about two
    // degrees for a step or two.
    EXPECT_GE(lowest, -23.0f);
    EXPECT_LE(highest, 73.0f);
    EXPECT_LT(widestSwing, 1.0f);
    EXPECT_NEAR(TwistDegrees({1, 0, 0, 0}, links[0]->rotation(), c.axis), c.firstRest, 1.5f);
    // Held at the anchor: the first bar's left end stays where it was.
    const Vector3 end = links[0]->position() + links[0]->rotation() * Vector3(-0.5f, 0, 0);
    EXPECT_LT(glm::distance(end, Vector3(0, 5, 0)), 0.02f);
  }
}

TEST_F(TwistSwingJointTest, AJointLeavesTheSimulationWithEitherOfItsBodies) {
  Rigidbody& post = Body(Box("post", {0, 5, 0}), true);
  Rigidbody& bar = Link("bar", {0.5f, 5, 0});
  // A knee's limits, set on the joint already in the simulation.
  TwistSwingJoint& knee = Hinge(bar, post, {0, 0, 1});
  knee.SetLowTwistLimit({-80.0f});
  knee.SetHighTwistLimit({0.0f});
  const Vector3 anchor(0.5f, 5, 0);
  const auto held = [&] { return glm::distance(bar.position(), anchor) < 0.55f; };
  Steps(100);
  EXPECT_TRUE(held());
  EXPECT_NEAR(TwistDegrees({1, 0, 0, 0}, bar.rotation(), {0, 0, 1}), -80.0f, 1.5f);

  // The bar's own object away and back: the joint goes and comes back with it.
  bar.sceneObject().SetActive(false);
  Steps(20);
  bar.sceneObject().SetActive(true);
  Steps(100);
  EXPECT_TRUE(held());

  // The post away: the bar falls free.
  post.sceneObject().SetActive(false);
  Steps(60);
  EXPECT_LT(bar.position().y, 3.0f);
}

TEST_F(TwistSwingJointTest, ALowTwistLimitAboveTheHighOneIsRefused) {
  Rigidbody& bar = Link("knee", {0, 5, 0});
  TwistSwingJoint& joint = Hinge(bar, {}, {0, 0, 1});
  joint.SetLowTwistLimit({80.0f, 0.5f});
  joint.SetHighTwistLimit({-30.0f});
  EXPECT_EQ(joint.lowTwistLimit().limit, -20.0f);
  EXPECT_EQ(joint.lowTwistLimit().bounciness, 0.0f);
  EXPECT_EQ(joint.highTwistLimit().limit, 70.0f);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("knee (TwistSwingJoint): the low twist limit 80 is above the high twist limit 70; the "
                          "limits stay as they were",
                          "knee (TwistSwingJoint): the low twist limit -20 is above the high twist limit -30; the "
                          "limits stay as they were"));
}

TEST_F(TwistSwingJointTest, ACopyKeepsTheJointAndTheBodysInterpolation) {
  Rigidbody& post = Body(Box("post", {0, 5, 0}), true);
  Rigidbody& bar = Link("bar", {0.5f, 5, 0});
  bar.SetInterpolation(RigidbodyInterpolation::Interpolate);
  Hinge(bar, post, {0, 0, 1});
  SceneObject& copy = Instantiate(bar.sceneObject());
  EXPECT_EQ(copy.GetComponent<Rigidbody>()->interpolation(), RigidbodyInterpolation::Interpolate);
  EXPECT_EQ(copy.GetComponent<TwistSwingJoint>()->connectedBody(), Ref<Rigidbody>(post));
  Steps(100);
  EXPECT_LT(glm::distance(copy.GetComponent<Rigidbody>()->position(), Vector3(0.5f, 5, 0)), 0.55f);
}

}  // namespace
}  // namespace engine::testing
