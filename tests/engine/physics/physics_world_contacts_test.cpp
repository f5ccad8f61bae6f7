/*
 * Checks which contact callbacks a PhysicsWorld raises, for which pairs and in which order. The
 * listener logs a callback as a line such as "enter trigger box <- zone", receiver first and other
 * collider second, so a reporting pair gives two lines. Tests move or change colliders, step, and
 * compare the lines gathered since the last Take, which also empties the log. Enters and stays
 * come out of a step, but disabling or removing a collider raises its exits inside that very call.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/world_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class ContactTest : public WorldTest {
 protected:
  ContactTest() { world.SetContactListener(&log); }

  // A kinematic trigger cube that tests move through the world.
  BodyId MovingTrigger(Vector3 position) { return Body(position, Box("zone", position, Vector3(1.0f), 0, true), true); }
  void MoveTo(BodyId body, Vector3 position) { world.SetBodyPose(body, {position, {1, 0, 0, 0}}); }

  ContactLog log;
};

TEST_F(ContactTest, ATriggerMovedThroughABoxEntersOnceStaysEachStepAndExitsOnce) {
  Box("box", {0, 0, 0});
  const BodyId zone = MovingTrigger({5, 0, 0});
  Steps(2);
  EXPECT_THAT(log.Take(), IsEmpty());
  // The zone jumps straight from 5 to 0.5, where the two unit cubes overlap by half.
  MoveTo(zone, {0.5f, 0, 0});
  Steps(1);
  EXPECT_THAT(log.Take(), ElementsAre("enter trigger box <- zone", "enter trigger zone <- box"));
  Steps(3);
  EXPECT_EQ(log.Take().size(), 6u);  // a stay for each side, every step
  MoveTo(zone, {5, 0, 0});
  Steps(1);
  EXPECT_THAT(log.Take(), ElementsAre("exit trigger box <- zone", "exit trigger zone <- box"));
  Steps(2);
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(ContactTest, RemovingOrDisablingATouchingColliderRaisesItsExitAtOnce) {
  const ColliderId box = Box("box", {0, 0, 0});
  MovingTrigger({0.5f, 0, 0});
  Steps(1);
  // Drops the enter lines, so that the next Take holds just what disabling raises.
  log.Take();
  world.SetColliderEnabled(box, false);
  EXPECT_THAT(log.Take(), ElementsAre("exit trigger box <- zone", "exit trigger zone <- box"));
  // The exits were already told inside the call, so the step must not tell them again.
  Steps(1);
  EXPECT_THAT(log.Take(), IsEmpty());
  // The pair counts as new after this: it enters again and does not resume with a stay.
  world.SetColliderEnabled(box, true);
  Steps(1);
  EXPECT_THAT(log.Take(), ElementsAre("enter trigger box <- zone", "enter trigger zone <- box"));
  world.RemoveCollider(box);
  EXPECT_THAT(log.Take(), ElementsAre("exit trigger box <- zone", "exit trigger zone <- box"));
  // The exits could still name the box, but once the call has returned its id is no longer part of
  // the world.
  EXPECT_FALSE(world.Contains(box));
  Steps(1);
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(ContactTest, OnlyPairsWithABodyOrACharacterReport) {
  struct Case {
    const char* name;
    bool triggerA, triggerB;
    int bodyA, bodyB;  // 0 none, 1 kinematic, 2 dynamic
    bool reports;
  };
  // Two solids report if one of them is dynamic; a kinematic body is not enough, even on both
  // sides. Once a trigger is involved, a kinematic body on either side will do, but two static
  // colliders stay silent.
  const Case cases[] = {
      {"two static solids", false, false, 0, 0, false},
      {"static trigger and static solid", true, false, 0, 0, false},
      {"static trigger and kinematic solid", true, false, 0, 1, true},
      {"kinematic trigger and static trigger", true, true, 1, 0, true},
      {"kinematic solid and static solid", false, false, 1, 0, false},
      {"two kinematic solids", false, false, 1, 1, false},
      {"dynamic solid and static solid", false, false, 2, 0, true},
  };
  for (const Case& c : cases) {
    PhysicsWorld fresh;
    ContactLog seen;
    fresh.SetContactListener(&seen);
    fresh.SetGravity(Vector3(0.0f));
    for (int side = 0; side < 2; ++side) {
      ColliderDesc desc;
      desc.shape = BoxShape{};
      // Unit boxes 0.8 apart overlap by 0.2, so a single step is enough to find the pair if it may
      // report.
      desc.pose.position = {side * 0.8f, 0, 0};
      desc.trigger = side == 0 ? c.triggerA : c.triggerB;
      const ColliderId collider = fresh.AddCollider(desc);
      // Kind 0 attaches no body and so leaves the collider static.
      if (const int kind = side == 0 ? c.bodyA : c.bodyB; kind != 0) {
        BodyDesc body;
        body.pose = desc.pose;
        body.kinematic = kind == 1;
        fresh.AttachCollider(collider, fresh.AddBody(body), Pose{});
      }
    }
    fresh.Step(kStep);
    EXPECT_EQ(!seen.lines.empty(), c.reports) << c.name;
  }
}

TEST_F(ContactTest, TheCollisionMatrixFiltersContacts) {
  world.SetGravity(Vector3(0.0f));
  Box("box", {0, 0, 0}, Vector3(1.0f), 8);
  const BodyId zone = Body({0.5f, 0, 0}, Box("zone", {0.5f, 0, 0}, Vector3(1.0f), 9, true), true);
  // The body has a layer of its own, set here to match its collider's.
  world.SetBodyLayer(zone, 9);
  // The matrix is symmetric: the pair is ignored as (8, 9) but read and restored as (9, 8).
  world.IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(world.GetIgnoreLayerCollision(9, 8));
  Steps(2);
  EXPECT_THAT(log.Take(), IsEmpty());
  world.IgnoreLayerCollision(9, 8, false);
  // The cubes have overlapped all along, so lifting the rule has to raise a fresh enter without
  // any movement.
  Steps(1);
  EXPECT_THAT(log.Take(), ElementsAre("enter trigger box <- zone", "enter trigger zone <- box"));
}

TEST_F(ContactTest, AFallingBodyReportsItsCollisionWithPointsFacingEachReceiver) {
  Floor();
  Body({0, 0.6f, 0}, Box("crate", {0, 0.6f, 0}), false, 2.0f);
  int steps = 0;
  // The crate starts 0.1 above the floor. The loop ends at the first report or after 50 steps, so
  // a contact that fails to come makes the next check fail and does not hang the test.
  while (log.lines.empty() && steps++ < 50) {
    Steps(1);
  }
  EXPECT_THAT(log.Take(), ElementsAre("enter collision floor <- crate", "enter collision crate <- floor"));
  // Take empties the lines but leaves the details of the last callback, which are read from here
  // on.
  ASSERT_FALSE(log.lastPoints.empty());
  for (const ContactPoint& point : log.lastPoints) {
    EXPECT_NEAR(point.normal.y, 1.0f,
                1e-3f);  // the crate receives it last: pushed up by the floor
    EXPECT_NEAR(point.point.y, 0.0f, 0.02f);
  }
  EXPECT_GT(log.last.relativeVelocity.y, 0.0f);  // seen from the crate, the floor rises at it
  EXPECT_GT(log.last.impulse.y, 0.0f);
  Steps(5);
  const std::vector<std::string> resting = log.Take();
  // Resting contact goes on reporting: 5 steps x 2 sides = 10 lines.
  EXPECT_EQ(resting.size(), 10u);
  EXPECT_EQ(resting.front(), "stay collision floor <- crate");
}

TEST_F(ContactTest, TurningASolidIntoATriggerSwitchesTheKindOfContact) {
  Floor();
  // At 0.49 the crate's bottom is 0.01 inside the floor, so the two touch from the first step.
  const ColliderId crate = Box("crate", {0, 0.49f, 0});
  Body({0, 0.49f, 0}, crate);
  Steps(2);
  log.Take();
  // Both changes show up in one step, the exits of the collision before the enters of the trigger,
  // so each side closes one kind of contact before the other opens.
  world.SetColliderTrigger(crate, true);
  Steps(1);
  EXPECT_THAT(log.Take(), ElementsAre("exit collision floor <- crate", "exit collision crate <- floor",
                                      "enter trigger floor <- crate", "enter trigger crate <- floor"));
}

// Removes the other collider from inside the first callback of each step.
class RemovingLog : public ContactLog {
 public:
  void OnTrigger(ContactPhase phase, const ContactView& view) override {
    // Logged before the removal, because RemoveCollider raises the exits from inside this method
    // and their lines would otherwise come first.
    ContactLog::OnTrigger(phase, view);
    // Exits raised by the removal pass through this method again. Acting on enters alone keeps
    // them from removing the collider a second time.
    if (phase == ContactPhase::Enter && world != nullptr) {
      world->RemoveCollider(view.other);
    }
  }
  PhysicsWorld* world = nullptr;
};

TEST_F(ContactTest, ACallbackMayRemoveTheColliderItIsTold) {
  RemovingLog removing;
  removing.world = &world;
  world.SetContactListener(&removing);
  Box("box", {0, 0, 0});
  MovingTrigger({0.5f, 0, 0});
  Steps(2);
  // The box is told first and removes the zone, so the zone's own enter is dropped, yet both sides
  // still get their exit. The second step adds nothing.
  EXPECT_THAT(removing.lines,
              ElementsAre("enter trigger box <- zone", "exit trigger box <- zone", "exit trigger zone <- box"));
}

TEST_F(ContactTest, CompoundPartsReportAsTheirOwnColliders) {
  world.SetGravity(Vector3(0.0f));
  const ColliderId left = Box("left", {-2, 0, 0});
  const ColliderId right = Box("right", {2, 0, 0});
  BodyDesc desc;
  desc.kinematic = true;
  const BodyId body = world.AddBody(desc);
  world.AttachCollider(left, body, {{-2, 0, 0}, {1, 0, 0, 0}});
  world.AttachCollider(right, body, {{2, 0, 0}, {1, 0, 0, 0}});
  // The post spans 2 to 3 and overlaps the right part, which ends at 2.5, while the left part ends
  // at -1.5. The contact must name the part that touches, not the body as a whole.
  Box("post", {2.5f, 0, 0}, Vector3(1.0f), 0, true);
  Steps(1);
  EXPECT_THAT(log.Take(), UnorderedElementsAre("enter trigger right <- post", "enter trigger post <- right"));
}

}  // namespace
}  // namespace engine::testing
