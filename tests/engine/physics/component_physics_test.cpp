/*
 * Drives physics through scene components: game code sets transforms, layers and activity, and the
 * Physics queries answer with components. A test builds its objects with the fixture's helpers,
 * runs fixed steps, then queries the scene or reads bodies and transforms back. Several tests
 * change a transform, parent or layer and query with no step in between, so the queries have to
 * pick up such changes themselves. A fixed step lasts 1/64 s, so a speed of 2 over 8 steps moves a
 * body 0.25.
 */
#include <memory>

#include "engine/physics/character_controller.h"
#include "engine/physics/terrain.h"
#include "engine/physics/terrain_collider.h"
#include "tests/engine/physics/scene_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class ComponentPhysicsTest : public SceneTest {};

// The inner box spans -1 to 1 around the ray's start, so it must not be hit in either direction.
// Along x the ray then meets the wall's face at 5 - 0.5 = 4.5, and behind it the plate, which gets
// its x of 10 from its parent.
TEST_F(ComponentPhysicsTest, ARayFromInsideABoxSkipsItAndNamesTheHitsComponents) {
  BoxCollider& inner = Box("inner", {0, 0, 0}, Vector3(2.0f));
  BoxCollider& wall = Box("wall", {5, 0, 0});
  Body(wall, true);
  SceneObject& post = Place("post", {10, 0, 0});
  SceneObject& plate = CreateObject("plate", post.transform());  // no body: its own transform
  plate.AddComponent<BoxCollider>();
  Steps(1);

  PhysicsHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider, Ref<Collider>(wall));
  EXPECT_EQ(hit.rigidbody, wall.attachedRigidbody());
  EXPECT_EQ(hit.transform, Ref<Transform>(wall.transform()));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

  const std::vector<PhysicsHit> all = Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].transform, Ref<Transform>(plate.transform()));
  EXPECT_FALSE(all[1].rigidbody);
  // Two colliders are in reach but there is one slot, so the return value counts what was written,
  // not what was met.
  PhysicsHit nearest[1];
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, nearest), 1);
  EXPECT_EQ(nearest[0].collider, Ref<Collider>(wall)) << "a short buffer keeps the nearest";
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0})) << "the box around the origin";
  // From outside, the inner box counts again: its face at -1 is 2 units from the start and nearer
  // than the wall.
  EXPECT_TRUE(Physics::Raycast({-3, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider, Ref<Collider>(inner));
}

// A sphere of radius 5 around the origin reaches all four boxes, so the names that come back
// depend on layer, trigger setting and activity, not on distance.
TEST_F(ComponentPhysicsTest, LayerMasksTriggersAndActivityFilterQueries) {
  constexpr int kPickups = 9;
  BoxCollider& pickup = Box("pickup", {0, 0, 0}, Vector3(1.0f), kPickups);
  BoxCollider& sensor = Box("sensor", {0, 0, 3});
  sensor.SetIsTrigger(true);
  BoxCollider& hidden = Box("hidden", {0, 0, -3}, Vector3(1.0f), 2);  // "Ignore Raycast"
  BoxCollider& asleep = Box("asleep", {3, 0, 0});
  asleep.sceneObject().SetActive(false);
  Steps(1);

  // The names are sorted so that the checks do not depend on the order in which an overlap finds
  // colliders.
  const auto names = [](const std::vector<Ref<Collider>>& found) {
    std::vector<std::string> list;
    for (const Ref<Collider>& collider : found) list.push_back(collider->sceneObject().name());
    std::sort(list.begin(), list.end());
    return list;
  };
  EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 5)), ElementsAre("pickup", "sensor"));
  EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 5, kAllLayers)), ElementsAre("hidden", "pickup", "sensor"));
  EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 5, LayerBit(kPickups))), ElementsAre("pickup"));
  EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 5, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore)),
              ElementsAre("pickup"));
  // The global switch stays off for the rest of the test. A query that passes Collide overrides
  // it, and the last overlap leaves the sensor out because of it.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 3}, 0.2f));
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 3}, 0.2f, kDefaultRaycastLayers, QueryTriggerInteraction::Collide));
  EXPECT_TRUE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, 20));
  // Along z = 0 the pickup is the one active box, since the one at x = 3 is still asleep. Masking
  // out its layer therefore leaves nothing to hit.
  EXPECT_FALSE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, 20, ~LayerBit(kPickups)));

  // Three changes, each turning one box's answer around: one is activated, one has its collider
  // disabled, and one moves to a layer that default queries see.
  asleep.sceneObject().SetActive(true);
  pickup.SetEnabled(false);
  hidden.sceneObject().SetLayer(0);
  Physics::SyncTransforms();
  EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 5)), ElementsAre("asleep", "hidden"));
}

TEST_F(ComponentPhysicsTest, AStaticColliderMovedInAFrameIsWhereThatFramesQueriesLook) {
  BoxCollider& door = Box("door", {5, 0, 0});
  Steps(1);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));

  // Moved by game code between fixed steps: no step, no explicit sync.
  door.transform().SetPosition({0, 0, 5});
  PhysicsHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0})) << "gone from its old place";
  // The near face is now at z = 5 - 0.5 = 4.5.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, Ref<Collider>(door));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 5}, 0.2f));
}

// Queries skip the push while nothing moved; each kind of change must still reach them.
TEST_F(ComponentPhysicsTest, EveryKindOfChangeBetweenStepsReachesTheNextQuery) {
  BoxCollider& crate = Box("crate", {5, 0, 0});
  SceneObject& holder = SceneManager::GetActiveScene().CreateObject("holder");
  // The holder sits unscaled at the origin, so the crate's local position is (5, 0, 0) as well.
  // The positions checked further down all derive from that offset.
  crate.transform().SetParent(holder.transform());
  Steps(1);
  ASSERT_TRUE(Physics::CheckSphere({5, 0, 0}, 0.2f));

  holder.transform().SetPosition({0, 0, 5});
  EXPECT_TRUE(Physics::CheckSphere({5, 0, 5}, 0.2f)) << "its parent moved";
  // The parent's scale applies to the child's offset and not to the parent's own position: x
  // becomes 3 x 5 = 15 while z stays 5.
  holder.transform().SetLocalScale(Vector3(3.0f));
  EXPECT_TRUE(Physics::CheckSphere({15, 0, 5}, 0.2f)) << "its parent grew";
  // Passing false keeps the local values instead of the world ones, so the crate jumps from (15,
  // 0, 5) back to (5, 0, 0).
  crate.transform().SetParent(Ref<Transform>(), false);
  EXPECT_TRUE(Physics::CheckSphere({5, 0, 0}, 0.2f)) << "it left its parent, keeping its local placement";
  crate.sceneObject().SetLayer(kIgnoreRaycastLayer);
  EXPECT_FALSE(Physics::CheckSphere({5, 0, 0}, 0.2f)) << "its new layer is not queried by default";
}

// A push of 6 as an impulse gives 6 / 2 = 3 and 6 / 0.5 = 12, while VelocityChange ignores the
// mass of 4 and gives 6. The velocity is read before the first step, so the push must act at once.
TEST_F(ComponentPhysicsTest, AnImpulseGivesTheVelocityThatMassPredicts) {
  struct Case {
    ForceMode mode;
    float mass;
    float expectedSpeed;
  };
  const Case cases[] = {
      {ForceMode::Impulse, 2.0f, 3.0f}, {ForceMode::Impulse, 0.5f, 12.0f}, {ForceMode::VelocityChange, 4.0f, 6.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mass);
    Rigidbody& body = Body(Box("puck", {0, 10, 0}));
    body.SetMass(c.mass);
    body.SetUseGravity(false);
    body.AddForce({6, 0, 0}, c.mode);
    EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f);
    Steps(4);
    // Four steps at speed 3 cover 3 x 4 / 64 = 0.1875, so nothing may slow the puck on its way.
    EXPECT_NEAR(body.transform().position().x, c.expectedSpeed * 4 * kFixedStep, 1e-3f);
    // The next puck starts at the same place. The old one has to be gone by then, or the two would
    // overlap and push each other apart.
    Destroy(Ref<Object>(body.sceneObject()));
    Steps(1);
  }
}

TEST_F(ComponentPhysicsTest, AKinematicBodyMovedByItsTransformCarriesTheOneRestingOnIt) {
  BoxCollider& platform = Box("platform", {0, 0, 0}, {4, 0.5f, 4});
  Body(platform, true);
  // The platform's top is at 0.25 and the crate's half height is 0.5, so 0.75 is its resting
  // height.
  BoxCollider& crate = Box("crate", {0, 0.75f, 0});
  Body(crate);
  Steps(30);  // settle
  const float restingX = crate.transform().position().x;
  for (int i = 1; i <= 60; ++i) {
    // Game code writes just the transform, and the step has to turn the jump into motion: 0.02 per
    // 1/64 s is a speed of 1.28. A platform that was merely teleported would slip away under the
    // crate.
    platform.transform().SetPosition({i * 0.02f, 0, 0});
    Steps(1);
  }
  EXPECT_NEAR(platform.attachedRigidbody()->position().x, 1.2f, 1e-4f);
  // Friction takes a few steps to bring it up to the platform's speed of 1.28.
  EXPECT_NEAR(crate.transform().position().x - restingX, 1.2f, 0.2f);
  EXPECT_NEAR(crate.attachedRigidbody()->velocity().x, 1.28f, 0.05f);
  EXPECT_NEAR(crate.transform().position().y, 0.75f, 0.05f);
}

// The velocity has to survive while the body is out of the simulation and be given back on its
// return. Eight steps at speed 2 then lead to z = 0.25.
TEST_F(ComponentPhysicsTest, ABodyLeavingAndReturningKeepsItsVelocityAndItsCollidersFollow) {
  BoxCollider& hull = Box("hull", {0, 5, 0});
  Rigidbody& body = Body(hull);
  body.SetUseGravity(false);
  body.SetVelocity({0, 0, 2});
  EXPECT_EQ(hull.attachedRigidbody(), Ref<Rigidbody>(body));
  body.sceneObject().SetActive(false);
  EXPECT_EQ(body.velocity(), Vector3(0, 0, 2));
  body.sceneObject().SetActive(true);
  Steps(8);
  EXPECT_NEAR(body.transform().position().z, 2 * 8 * kFixedStep, 1e-3f);
  // The hull must be tied to the body again after the return, or its bounds would stay behind at z
  // = 0.
  EXPECT_NEAR(hull.bounds().center.z, body.transform().position().z, 1e-3f);
}

// Keeps the hits of its character's moves.
class HitLog : public Behaviour, public ControllerColliderHitReceiver {
  ENGINE_COMPONENT(HitLog)

 public:
  // Runs inside Move, so a name is repeated as often as the character reports touching that
  // object. Tests look for a name, not for a count.
  void OnControllerColliderHit(const ControllerColliderHit& hit) override { names.push_back(hit.sceneObject().name()); }
  std::vector<std::string> names;
};

TEST_F(ComponentPhysicsTest, ACharacterMovesItsTransformAndReportsWhatItRanInto) {
  Floor();
  Box("wall", {3, 1, 0}, {1, 2, 4});
  SceneObject& hero = Place("hero", {0, 0.05f, 0});
  CharacterController& controller = hero.AddComponent<CharacterController>();
  // Raising the centre by 1 puts the transform at the character's feet, which is why y ends near
  // the skin width after landing.
  controller.SetCenter({0, 1, 0});
  controller.SetSkinWidth(0.02f);
  HitLog& hits = hero.AddComponent<HitLog>();
  // No fixed step runs in this test: Move resolves the collision, moves the transform and reports
  // the hits before it returns.
  EXPECT_EQ(controller.Move({0, -0.5f, 0}), kCollidedBelow);
  EXPECT_TRUE(controller.isGrounded());
  EXPECT_NEAR(hero.transform().position().y, controller.skinWidth(), 0.02f);
  // The moves add up to 5 units, but the wall's face is at 3 - 0.5 = 2.5, so the character stops
  // one radius short of it. The small downward part keeps it pressed to the floor.
  for (int i = 0; i < 100; ++i) {
    controller.Move({0.05f, -0.01f, 0});
  }
  EXPECT_NEAR(hero.transform().position().x, 2.5f - controller.radius(), 0.1f);
  EXPECT_NE(controller.collisionFlags() & kCollidedSides, 0u);
  EXPECT_THAT(hits.names, ::testing::Contains("wall"));
  EXPECT_THAT(hits.names, ::testing::Contains("floor"));

  hero.transform().SetPosition({-5, 0.05f, 0});  // a teleport by the transform holds
  controller.Move({0, -0.1f, 0});
  EXPECT_NEAR(hero.transform().position().x, -5.0f, 1e-4f);
  // Disabling keeps the last velocity readable but turns Move into a no-op that reports no
  // contact.
  const Vector3 velocity = controller.velocity();
  controller.SetEnabled(false);
  EXPECT_EQ(controller.velocity(), velocity);
  EXPECT_EQ(controller.Move({1, 0, 0}), kCollidedNone);
  EXPECT_NEAR(hero.transform().position().x, -5.0f, 1e-4f);
}

TEST_F(ComponentPhysicsTest, TheActiveTerrainAnswersHeightsAndItsColliderCarriesThem) {
  // A slope rising 1 unit per unit along x, over 10 x 10 units.
  auto field = std::make_shared<HeightField>(2, 2, std::vector<float>{0, 10, 0, 10}, Vector2(10, 10));
  EXPECT_FALSE(Terrain::activeTerrain());
  // With its corner at (-5, 1, -5) the field is centred on the world origin in x and z, where the
  // slope is 5 high.
  SceneObject& ground = Place("ground", {-5, 1, -5});
  Terrain& terrain = ground.AddComponent<Terrain>();
  terrain.SetTerrainData(field);
  // The collider gets its own reference to the field. Both components must be given the same one,
  // or sampled heights and ray hits would disagree.
  ground.AddComponent<TerrainCollider>().SetTerrainData(field);
  Steps(1);
  ASSERT_EQ(Terrain::activeTerrain(), Ref<Terrain>(terrain));
  // Takes a world position but returns the height above the terrain's own y.
  EXPECT_NEAR(terrain.SampleHeight({0, 0, 0}), 5.0f, 1e-4f);
  PhysicsHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 50, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 6.0f, 1e-3f) << "the sampled height plus the terrain's own";
  terrain.SetEnabled(false);
  EXPECT_FALSE(Terrain::activeTerrain());
}

}  // namespace
}  // namespace engine::testing
