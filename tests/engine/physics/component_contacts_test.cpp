/*
 * Tests the contact callbacks that scene components receive from the physics simulation. Listen
 * attaches a recorder to an object, Steps advances the simulation, and Take hands over the
 * recorded lines and empties the journal, so each check sees only what happened since the previous
 * one. The tests cover triggers moved by their transform, objects that leave while touching,
 * disabled or throwing listeners, compound bodies and layer filtering.
 */
#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "tests/engine/physics/scene_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Throws from every trigger entry, to show the callbacks go on past it.
class ThrowingListener : public Behaviour {
  ENGINE_COMPONENT(ThrowingListener)

 public:
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("bad zone"); }
};

class ComponentContactTest : public SceneTest {
 protected:
  // A kinematic trigger cube that tests move by its transform.
  BoxCollider& Zone(Vector3 position) {
    BoxCollider& zone = Box("zone", position);
    zone.SetIsTrigger(true);
    Body(zone, true);
    return zone;
  }
  static void MoveTo(Component& component, Vector3 position) { component.transform().SetPosition(position); }
  // Keeps just the exit lines, since a step may also record stays before a departing collider is
  // gone.
  static ContactJournal Exits(const ContactJournal& journal) {
    ContactJournal exits;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(exits),
                 [](const std::string& line) { return line.find("Exit") != std::string::npos; });
    return exits;
  }
};

TEST_F(ComponentContactTest, ATriggerMovedIntoAndOutOfABoxEntersStaysEachStepAndExitsOnce) {
  Listen(Box("box", {0, 0, 0}).sceneObject());
  BoxCollider& zone = Zone({5, 0, 0});
  Listen(zone.sceneObject());
  Steps(2);
  EXPECT_THAT(Take(), IsEmpty());
  // Both cubes are one unit wide, so with the centres 0.5 apart they overlap by half.
  MoveTo(zone, {0.5f, 0, 0});
  Steps(1);
  EXPECT_THAT(Take(), ElementsAre("box OnTriggerEnter zone", "zone OnTriggerEnter box"));
  Steps(3);
  const ContactJournal stays = Take();
  // Three steps with two listeners give six lines, three of them heard by the box.
  EXPECT_EQ(stays.size(), 6u);
  EXPECT_EQ(std::count(stays.begin(), stays.end(), "box OnTriggerStay zone"), 3);
  MoveTo(zone, {5, 0, 0});
  Steps(1);
  EXPECT_THAT(Take(), ElementsAre("box OnTriggerExit zone", "zone OnTriggerExit box"));
  Steps(2);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ComponentContactTest, LeavingTheSimulationWhileTouchingRaisesExitsOnce) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing and get the box as
    // an argument.
    void (*leave)(BoxCollider& box);
  };
  const Case cases[] = {
      {"destroying the object", [](BoxCollider& box) { Destroy(Ref<Object>(box.sceneObject())); }},
      {"destroying the collider", [](BoxCollider& box) { Destroy(Ref<Object>(box)); }},
      {"disabling the collider", [](BoxCollider& box) { box.SetEnabled(false); }},
      {"deactivating the object", [](BoxCollider& box) { box.sceneObject().SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxCollider& box = Box("box", {0, 0, 0});
    BoxCollider& zone = Zone({0.5f, 0, 0});
    // Handles are taken while both objects exist, because the box reference must not be used once
    // its object or collider has been destroyed. The cleanup goes through these handles instead.
    const Ref<Object> boxObject(box.sceneObject());
    const Ref<Object> zoneObject(zone.sceneObject());
    Listen(box.sceneObject());
    Listen(zone.sceneObject());
    Steps(1);
    // Discards the enter lines, so that the next check covers only what leaving causes.
    Take();
    c.leave(box);
    Steps(1);  // destroys take effect at the end of the frame, after that frame's stays
    // The order of the two sides is left open, as the ways of leaving need not report them alike.
    EXPECT_THAT(Exits(Take()), UnorderedElementsAre("box OnTriggerExit zone", "zone OnTriggerExit box"));
    Steps(2);
    EXPECT_THAT(Take(), IsEmpty());
    // Clears the scene for the next case, which places its cubes at the same positions. In the
    // first case the object is already gone, so Destroy is given a handle to an object that no
    // longer exists.
    Destroy(boxObject);
    Destroy(zoneObject);
    Steps(1);
    Take();
  }
}

TEST_F(ComponentContactTest, DisabledComponentsStillHearContactsAndAThrowingOneStopsNoOther) {
  BoxCollider& box = Box("box", {0, 0, 0});
  box.sceneObject().AddComponent<ThrowingListener>();
  // Only the recorder is disabled, not its object. It is added after the throwing listener, so its
  // line shows that the exception did not end the delivery.
  Listen(box.sceneObject()).SetEnabled(false);
  Zone({0.5f, 0, 0});
  Steps(1);
  EXPECT_THAT(Take(), ElementsAre("box OnTriggerEnter zone"));
  // The error names the callback, the object and the component type ahead of the exception's
  // message.
  EXPECT_THAT(TakeErrors(), ElementsAre("OnTriggerEnter of box (ThrowingListener): bad zone"));
}

TEST_F(ComponentContactTest, ADynamicBodyLandingOnTheFloorCollidesWithARecordOfTheOtherSide) {
  BoxCollider& floor = Floor();
  Listen(floor.sceneObject());
  // The body's collider sits on a child: the child and the body's object both hear.
  SceneObject& crate = Place("crate", {0, 0.6f, 0});
  SceneObject& shell = CreateObject("shell", crate.transform());
  // The child has no body of its own, so its collider becomes part of the crate's. The floor
  // therefore hears the name of the shell, yet is given the transform of the crate.
  shell.AddComponent<BoxCollider>();
  Rigidbody& body = crate.AddComponent<Rigidbody>();
  ContactRecorder& crateEars = Listen(crate);
  Listen(shell);
  // The cube is released with its centre at 0.6 and comes to rest at 0.5, half its height, so it
  // only has to fall 0.1 and settle.
  Steps(40);
  const ContactJournal heard = Take();
  EXPECT_THAT(std::vector<std::string>(heard.begin(), heard.begin() + 3),
              UnorderedElementsAre("floor OnCollisionEnter shell", "shell OnCollisionEnter floor",
                                   "crate OnCollisionEnter floor"));
  EXPECT_GT(crateEars.enterContacts, 0);
  EXPECT_EQ(crateEars.enterTransform, Ref<Transform>(floor.transform()));
  const ContactRecorder& floorEars = *floor.GetComponent<ContactRecorder>();
  EXPECT_EQ(floorEars.enterTransform, Ref<Transform>(crate.transform()))
      << "the transform of the other side is its body's";
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f) << "pulled from the simulation";
  EXPECT_NEAR(body.velocity().y, 0.0f, 0.05f);
}

TEST_F(ComponentContactTest, TheCollisionMatrixAndLayersFilterContacts) {
  constexpr int kGhosts = 8;
  BoxCollider& floor = Floor();
  Listen(floor.sceneObject());
  BoxCollider& ghost = Box("ghost", {0, 0.6f, 0}, Vector3(1.0f), kGhosts);
  Body(ghost);
  Physics::IgnoreLayerCollision(0, kGhosts);
  // Set as (0, 8) but read as (8, 0), to show that the order of the layers does not matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kGhosts, 0));
  Steps(30);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_LT(ghost.transform().position().y, -0.5f) << "it fell through the floor";

  // The ignored pair stays in force from here on, so the layer change alone must restore the
  // contact.
  ghost.transform().SetPosition({0, 0.6f, 0});
  ghost.sceneObject().SetLayer(0);  // a layer change reaches the simulation at the next step
  // Clears the speed gained in the fall, which would otherwise carry on from the new position and
  // upset the landing.
  ghost.attachedRigidbody()->SetVelocity(Vector3(0.0f));
  Steps(10);
  // Only the enter line is looked for, because the steps after the landing may add more lines.
  EXPECT_THAT(Take(), ::testing::Contains("floor OnCollisionEnter ghost"));
  EXPECT_NEAR(ghost.transform().position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace engine::testing
