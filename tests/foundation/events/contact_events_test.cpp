/*
 * Checks tag and layer filters, trigger and collision events and force fields by moving bodies
 * through a zone. With one fixed step in each frame, a test can count contacts frame by frame.
 * `Zone` builds the component under test, `Visitor` a body parked far away, and `PassThrough`
 * carries it in and out while the callbacks bound by `Record` write to `heard`. The tests compare
 * that log, or the body's velocity, with what should have passed the filter. Settings a component
 * reads when it is enabled must be in place before its object is activated.
 */
#include "foundation/events/contact_events.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "action/quarn_actor.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using KORVEX::Events::TriggerEvent;
using ::testing::ElementsAre;

// A zone at the origin and visitors that a kinematic body carries in and out of it, one fixed
// step per frame.
class ContactEventsTest : public FoundationTest {
 protected:
  ContactEventsTest() { runtime.SetFrameStep(engine::Time::kDefaultFixedDeltaTime); }

  template <class T>
  T& Zone(bool trigger) {
    engine::SceneObject& zone = engine::CreateObject("Zone");
    // Inactive while it is put together, so the component is first enabled with the collider's
    // size and trigger flag already set.
    zone.SetActive(false);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize({2.0f, 2.0f, 2.0f});
    box.SetIsTrigger(trigger);
    auto& component = zone.AddComponent<T>();
    zone.SetActive(true);
    return component;
  }

  // Far away until moved in.
  engine::SceneObject& Visitor(const std::string& tag, bool trigger = false, bool kinematic = true) {
    engine::SceneObject& visitor = engine::CreateObject("Visitor " + tag);
    visitor.SetTag(tag);
    visitor.transform().SetPosition({100.0f, 0.0f, 0.0f});
    visitor.AddComponent<engine::SphereCollider>().SetIsTrigger(trigger);
    auto& body = visitor.AddComponent<engine::Rigidbody>();
    // Without gravity, a body that is not kinematic stays where it was put, and its vertical speed
    // comes from the tested push alone.
    body.SetUseGravity(false);
    body.SetIsKinematic(kinematic);
    return visitor;
  }

  void Record(TriggerEvent& events) {
    events.onTriggerEnter().Bind([this](engine::Ref<engine::SceneObject> o) { heard.push_back("enter " + o->tag()); });
    events.onTriggerStay().Bind([this](engine::Ref<engine::SceneObject> o) { heard.push_back("stay " + o->tag()); });
    events.onTriggerExit().Bind([this](engine::Ref<engine::SceneObject> o) { heard.push_back("exit " + o->tag()); });
  }

  // In for two fixed steps, then out again.
  void PassThrough(engine::SceneObject& visitor) {
    // The first step brings the entry, the second a stay and the third, after the move away, the
    // exit. The visitor ends where it began, so it can be sent through again.
    visitor.transform().SetPosition({0.0f, 0.0f, 0.0f});
    runtime.StepFrames(2);
    visitor.transform().SetPosition({100.0f, 0.0f, 0.0f});
    runtime.Step();
  }

  std::vector<std::string> heard;
};

TEST_F(ContactEventsTest, ATagMaskPassesExactTagsAndAnEmptyOnePassesAll) {
  KORVEX::TagMask mask;
  EXPECT_TRUE(mask.IsInTagMask("Player"));
  EXPECT_FALSE(mask.IsInTagMask("player"));
  EXPECT_FALSE(mask.IsInTagMask("Enemy"));
  mask.SetTags({});
  EXPECT_TRUE(mask.IsInTagMask("Enemy"));
  EXPECT_TRUE(mask.IsInTagMask(""));
}

TEST_F(ContactEventsTest, TheLayerTestReadsTheBitOfTheLayerModulo32) {
  auto& zone = Zone<KORVEX::TagLayerMaskEvent>(true);
  zone.layerMask = (1 << 3) | (1 << 8);
  EXPECT_TRUE(zone.IsObjectOnLayer(3));
  // 35 modulo 32 is 3, so layer 35 reads the same bit as layer 3.
  EXPECT_TRUE(zone.IsObjectOnLayer(35));
  EXPECT_FALSE(zone.IsObjectOnLayer(4));
}

TEST_F(ContactEventsTest, TheCoolDownStartsOnEntryAndExitAndFallsEveryFrame) {
  auto& zone = Zone<KORVEX::TagLayerMaskEvent>(true);
  zone.resetTime = 1.0f;
  EXPECT_FLOAT_EQ(zone.timer(), 0.0f);
  engine::SceneObject& visitor = Visitor("Player");
  runtime.Step();
  EXPECT_LT(zone.timer(), 0.0f) << "it keeps falling below 0";
  visitor.transform().SetPosition({0.0f, 0.0f, 0.0f});
  runtime.Step();
  EXPECT_NEAR(zone.timer(), 1.0f - 0.02f, 1e-5f) << "reset by the entry in the fixed step, then one frame";
  runtime.StepFrames(10);
  // The entry frame and ten more make 11 × 0.02 = 0.22 s. Staying inside does not start the
  // cool-down again.
  EXPECT_NEAR(zone.timer(), 1.0f - 0.22f, 1e-4f);
  zone.SetEnabled(false);
  zone.SetEnabled(true);
  EXPECT_FLOAT_EQ(zone.timer(), 0.0f);
}

TEST_F(ContactEventsTest, TriggerEventsHearTaggedContactsByTheirBehaviour) {
  using Behavior = TriggerEvent::BehaviorType;
  struct Case {
    Behavior behavior;
    bool zoneIsTrigger;
    std::vector<std::string> heard;
  };
  const std::vector<std::string> passage{"enter Player", "stay Player", "exit Player"};
  const Case cases[] = {
      {Behavior::TriggerOnly, true, passage},
      {Behavior::CollisionsAndTriggers, true, passage},
      {Behavior::CollisionsOnly, true, {}},
      {Behavior::TriggerOnlyEnforce, false, passage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.behavior));
    RestartRuntime();
    // Set again in every pass, because the restart discards the frame step chosen in the fixture's
    // constructor.
    runtime.SetFrameStep(engine::Time::kDefaultFixedDeltaTime);
    heard.clear();
    engine::SceneObject& zoneObject = engine::CreateObject("Zone");
    zoneObject.SetActive(false);
    zoneObject.AddComponent<engine::BoxCollider>().SetIsTrigger(c.zoneIsTrigger);
    auto& events = zoneObject.AddComponent<TriggerEvent>();
    // Chosen before activation, which is why `Zone` is not used here: it would return a component
    // that is already enabled. The enforced case depends on this, as its collider starts out solid
    // and is still expected to give trigger events.
    events.behavior = c.behavior;
    Record(events);
    zoneObject.SetActive(true);
    engine::SceneObject& player = Visitor("Player");
    engine::SceneObject& enemy = Visitor("Untagged");
    // The untagged visitor makes the same passage first, so a missing tag filter would put its
    // entries at the front of the log.
    PassThrough(enemy);
    PassThrough(player);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST_F(ContactEventsTest, OtherTriggersAreIgnoredWhenAskedAndHeardOtherwise) {
  auto& events = Zone<TriggerEvent>(true);
  Record(events);
  engine::SceneObject& sensor = Visitor("Player", /*trigger=*/true);
  PassThrough(sensor);
  EXPECT_THAT(heard, ElementsAre());
  // Changed while the component is running, so the flag has to be read at each contact and not
  // just once at the start.
  events.ignoreOtherTriggers = false;
  PassThrough(sensor);
  EXPECT_THAT(heard, ElementsAre("enter Player", "stay Player", "exit Player"));
}

TEST_F(ContactEventsTest, CollisionsWithTaggedObjectsRaiseCollisionEvents) {
  auto& events = Zone<KORVEX::Events::CollisionEvent>(false);
  events.onCollisionEnter().Bind([this](engine::Ref<engine::SceneObject> o) { heard.push_back("enter " + o->tag()); });
  events.onCollisionExit().Bind([this](engine::Ref<engine::SceneObject> o) { heard.push_back("exit " + o->tag()); });
  // The zone is solid and has no body of its own, so the visitors are dynamic here and not carried
  // as kinematic ones.
  engine::SceneObject& enemy = Visitor("Untagged", false, /*kinematic=*/false);
  engine::SceneObject& player = Visitor("Player", false, /*kinematic=*/false);
  PassThrough(enemy);
  PassThrough(player);
  EXPECT_THAT(heard, ElementsAre("enter Player", "exit Player"));
}

class ForceFieldTest : public ContactEventsTest {
 protected:
  KORVEX::PhysicsForce& Field(engine::ForceMode mode) {
    auto& field = Zone<KORVEX::PhysicsForce>(true);
    field.forceMode = mode;
    field.forceVector = {0.0f, 10.0f, 0.0f};
    return field;
  }

  // A free body of mass 2 inside the field from the first step.
  engine::Rigidbody& Body(const std::string& tag, bool actor, float x = 0.0f) {
    engine::SceneObject& visitor = Visitor(tag, false, /*kinematic=*/false);
    if (actor) visitor.AddComponent<KORVEX::Actors::QuarnActor>();
    auto& body = *visitor.GetComponent<engine::Rigidbody>();
    // A mass other than 1 separates the modes that divide by it from those that do not: a push of
    // 10 gives 5 as an impulse but 10 as a velocity change.
    body.SetMass(2.0f);
    visitor.transform().SetPosition({x, 0.0f, 0.0f});
    return body;
  }
};

TEST_F(ForceFieldTest, PushesTheActorsBodyInEachForceMode) {
  struct Case {
    engine::ForceMode mode;
    float speed;
  };
  // Three steps: the entry, then two stays. A push by force or acceleration moves the body in the
  // step after it; an impulse or velocity change at once. A push of 10 on a mass of 2 in 0.02 s.
  const Case cases[] = {{engine::ForceMode::Force, 10.0f / 2.0f * 0.02f},
                        {engine::ForceMode::Acceleration, 10.0f * 0.02f},
                        {engine::ForceMode::Impulse, 2 * 10.0f / 2.0f},
                        {engine::ForceMode::VelocityChange, 2 * 10.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    RestartRuntime();
    runtime.SetFrameStep(engine::Time::kDefaultFixedDeltaTime);
    Field(c.mode);
    engine::Rigidbody& body = Body("Player", true);
    runtime.StepFrames(3);
    // The entry itself does not push, so two stays count. Force and acceleration have had one step
    // to act, giving 0.1 and 0.2; the immediate modes have added up twice, to 10 and 20. Even the
    // fastest body rises only 10 × 0.02 = 0.2 after the first push, so it is still inside the
    // field, which reaches 1 upwards, for the second.
    EXPECT_NEAR(body.velocity().y, c.speed, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 0.0f, 1e-6f);
  }
}

TEST_F(ForceFieldTest, LeavesUntaggedBodiesAndBodiesWithoutAnActorAlone) {
  // The immediate mode that ignores mass gives the largest speed, so a wrong push could not be
  // missed.
  Field(engine::ForceMode::VelocityChange);
  // Both bodies start inside the field, which spans −1 to 1, but 1.2 apart, so that they do not
  // push each other. Each lacks just one condition: the tag here, the actor on the next.
  engine::Rigidbody& untagged = Body("Untagged", true, -0.6f);
  engine::Rigidbody& noActor = Body("Player", false, 0.6f);
  runtime.StepFrames(3);
  EXPECT_EQ(untagged.velocity(), engine::Vector3(0.0f));
  EXPECT_EQ(noActor.velocity(), engine::Vector3(0.0f));
}

}  // namespace
}  // namespace foundation_testing
