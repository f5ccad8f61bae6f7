/*
 * Fires particle streams at box colliders and checks which objects they strike, in scenes run by
 * the physics fixture. Stream builds the emitter with a ParticleHits beside it, Plate and Receiver
 * add targets, and Steps then runs the scene while struck names pile up. A rate of 64 gives one
 * particle a frame, so 64 steps make one second. Strikes are counted as well as named, since a
 * check on names alone would also pass on an empty list.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/math/rotation.h"
#include "tests/engine/physics/scene_fixture.h"

namespace engine::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Writes the name of each object a particle of its object's system struck.
class ParticleHits : public Behaviour {
  ENGINE_COMPONENT(ParticleHits)

 public:
  void OnParticleCollision(SceneObject& other) override { struck.push_back(other.name()); }
  // One entry per strike, repeats included, so its size is the number of strikes.
  std::vector<std::string> struck;
};

class ParticleCollisionTest : public SceneTest {
 protected:
  // One particle a frame along +z at 20 units per second from the origin; a plate across the
  // stream at z = 5 and a wide receiver behind it at z = 10.
  ParticleSystem& Stream() {
    SceneObject& object = Place("emitter", {0, 0, 0});
    hits = &object.AddComponent<ParticleHits>();
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.main().startSpeed = 20.0f;
    // Outlasts the one-second runs, so a particle can go missing only by striking something, and
    // struck plus alive equals emitted.
    system.main().startLifetime = 2.0f;
    system.emission().rateOverTime = 64.0f;
    // With the shape off, particles leave from a single point without spreading.
    system.shape().enabled = false;
    system.collision().enabled = true;
    return system;
  }
  BoxCollider& Plate(Vector3 size = {4, 4, 0.5f}) { return Box("plate", {0, 0, 5}, size); }
  BoxCollider& Receiver() { return Box("receiver", {0, 0, 10}, {40, 40, 0.5f}); }
  // Drops repeats and order, for tests that only ask who was hit.
  std::set<std::string> Struck() const { return {hits->struck.begin(), hits->struck.end()}; }

  // Set by Stream, so a test has to call that before reading hits, and again after RestartScene.
  ParticleHits* hits = nullptr;
};

TEST_F(ParticleCollisionTest, AStreamAimedAtAWallStrikesItAndNothingPassesToTheReceiverBehind) {
  ParticleSystem& system = Stream();
  Plate();
  Receiver();
  Steps(64);
  EXPECT_THAT(hits->struck, Each(std::string("plate")));
  // 64 emitted; each that struck died, the rest are still on their way.
  EXPECT_EQ(static_cast<int>(hits->struck.size()) + system.particleCount(), 64);
  EXPECT_GT(hits->struck.size(), 40u);
  // The plate's near face is at z = 4.75, which is 15.2 frames away at 20 / 64 units a frame. So
  // at most 16 are in flight and about 48 have struck.
  EXPECT_LE(system.particleCount(), 16) << "a quarter of a second of flight";
}

TEST_F(ParticleCollisionTest, AStreamThroughAGapReachesTheReceiver) {
  ParticleSystem& system = Stream();
  // The boxes span x from -3.5 to -0.5 and from 0.5 to 3.5, which leaves a gap one unit wide
  // around the stream.
  Box("left", {-2, 0, 5}, {3, 4, 0.5f});
  Box("right", {2, 0, 5}, {3, 4, 0.5f});
  Receiver();
  Steps(64);
  EXPECT_THAT(hits->struck, Each(std::string("receiver")));
  EXPECT_EQ(static_cast<int>(hits->struck.size()) + system.particleCount(), 64);
  // The receiver's near face at z = 9.75 is 31.2 frames away, so about 32 of the 64 have landed.
  EXPECT_GT(hits->struck.size(), 25u) << "half a second of flight";
}

struct MeetCase {
  const char* name;
  // Runs once the stream and plate exist, but before the receiver, the floor and the first step.
  std::function<void(ParticleSystem&, BoxCollider& plate)> setup;
  std::set<std::string> struck;
};

const MeetCase kMeetCases[] = {
    {"a plate off the collision mask",
     [](ParticleSystem& system, BoxCollider& plate) {
       // The mask clears bit 8 alone, so the plate moves to the one layer the particles ignore.
       plate.sceneObject().SetLayer(8);
       system.collision().collidesWith = ~(1 << 8);
     },
     {"receiver"}},
    {"a plate on the Ignore Raycast layer",
     [](ParticleSystem&, BoxCollider& plate) { plate.sceneObject().SetLayer(2); },
     {"plate"}},
    {"a trigger plate", [](ParticleSystem&, BoxCollider& plate) { plate.SetIsTrigger(true); }, {"receiver"}},
    {"no collision module", [](ParticleSystem& system, BoxCollider&) { system.collision().enabled = false; }, {}},
    // 2.2 units of drop by the plate, so under it, and 6 before the receiver.
    {"a stream bent down by gravity",
     [](ParticleSystem& system, BoxCollider&) { system.main().gravityModifier = 8.0f; },
     {"floor"}},
    {"a cone 20 degrees wide inside a plate that spans it",
     [](ParticleSystem& system, BoxCollider& plate) {
       system.shape() = {true, 20.0f, 0.0f};
       plate.SetSize({3.8f, 3.8f, 0.5f});  // tan 20 degrees x 5 = 1.82 each side
     },
     {"plate"}},
    {"a cone 20 degrees wide around a narrow plate",
     [](ParticleSystem& system, BoxCollider& plate) {
       system.shape() = {true, 20.0f, 0.0f};
       plate.SetSize({1.6f, 1.6f, 0.5f});  // a fifth of the cone
     },
     {"plate", "receiver"}},
    {"a straight stream from a disc of radius 1 against a plate that covers it",
     [](ParticleSystem& system, BoxCollider& plate) {
       system.shape() = {true, 0.0f, 1.0f};
       // Half the plate is 1.05, just over the disc's radius, so a stream without spread cannot
       // slip past its edges.
       plate.SetSize({2.1f, 2.1f, 0.5f});
     },
     {"plate"}},
};

TEST_F(ParticleCollisionTest, ParticlesMeetWhatTheirModulesAndTheCollidersSay) {
  for (const MeetCase& test : kMeetCases) {
    // A fresh scene keeps one case's colliders and hits out of the next.
    RestartScene();
    ParticleSystem& system = Stream();
    test.setup(system, Plate());
    Receiver();
    Box("floor", {0, -6.5f, 0}, {40, 1, 40});
    Steps(64);
    EXPECT_EQ(Struck(), test.struck) << test.name;
    if (test.struck.empty()) {
      EXPECT_EQ(system.particleCount(), 64) << test.name << ": counted only";
    }
  }
}

TEST_F(ParticleCollisionTest, TheStreamFollowsTheEmittersForwardAndPlace) {
  ParticleSystem& system = Stream();
  // Turned to face +x and moved up: the stream misses the plate and meets a post on that side.
  system.transform().SetPosition({0, 3, 0});
  // A yaw of 90 degrees swings +z to +x. A stream that turned without moving would hit the low
  // post, and one that moved without turning would clear the plate's top at y = 2 and reach the
  // receiver.
  system.transform().SetRotation(FromEuler(0, 90, 0));
  Plate();
  Receiver();
  Box("post", {6, 3, 0}, {0.5f, 1, 1});
  Box("low post", {6, 0, 0}, {0.5f, 1, 1});
  Steps(64);
  EXPECT_FALSE(hits->struck.empty());
  EXPECT_THAT(hits->struck, Each(std::string("post")));
}

TEST_F(ParticleCollisionTest, EachStruckParticleCallsEveryComponentOnceAndDies) {
  ParticleSystem& system = Stream();
  // Ends the steady emission, so the five from Emit are the only particles.
  system.Stop();
  ParticleHits& idle = system.sceneObject().AddComponent<ParticleHits>();
  idle.SetEnabled(false);
  Plate();
  system.Emit(5);
  // About 0.47 s: enough to reach the plate but far short of the lifetime, so the count of zero
  // below comes from the strikes.
  Steps(30);
  EXPECT_EQ(hits->struck, std::vector<std::string>(5, "plate"));
  EXPECT_EQ(idle.struck, std::vector<std::string>(5, "plate")) << "disabled components hear it too";
  EXPECT_EQ(system.particleCount(), 0);
}

}  // namespace
}  // namespace engine::testing
