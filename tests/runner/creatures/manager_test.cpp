/*
 * Checks the manager itself: what it gathers on waking, how keys and removals move the selection,
 * how the camera is limited, and how a template is spawned. Creatures must be added before the
 * manager if they are to be listed, because the list is filled as it wakes. Later changes go
 * through `creaturesList`, `selected` and `CameraMode`, which the manager reads as the runtime
 * steps. Destroyed objects vanish from the list at once but stay alive until the next step, so
 * tests hold a `Ref` and look at it after stepping.
 */
#include "runner/creatures/manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/terrain.h"
#include "runner/creatures/creature.h"
#include "tests/runner/creatures/creature_scene.h"

namespace creatures_test {
namespace {

using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;

// Offers a full key press and a ready scene of three. Tests that need another setup call
// `AddManager` directly with their own settings.
class ManagerTest : public CreatureTest {
 protected:
  // The release gets a step of its own, so that a second press of the same key counts as new. The
  // selection test relies on this when it presses Y twice in a row.
  void Press(engine::KeyCode key) {
    engine::Input::Feed().PressKey(key);
    runtime.Step();
    engine::Input::Feed().ReleaseKey(key);
    runtime.Step();
  }
  // Three creatures listed when the manager wakes, the manager driving the camera.
  Manager& WithThree() {
    for (const char* name : {"First", "Second", "Third"}) creatures.push_back(&AddCreature(name, {0.0f, 0.0f, 5.0f}));
    return AddManager([](Manager& manager) { manager.UseManager = true; });
  }

  // Filled by `WithThree` in listing order. The pointers don't own the creatures and are stale
  // after a restart.
  std::vector<TestSpecies*> creatures;
};

// The scene mixes what should be listed with what should not: a placed creature, one with
// "(Clone)" in its name, a player and a terrain.
TEST_F(ManagerTest, WakingListsCreaturesAndPlayersDestroysEarlyClonesAndTakesTheTerrain) {
  TestSpecies& placed = AddCreature("Placed", {0.0f, 0.0f, 5.0f});
  TestSpecies& clone = AddCreature("Spawned (Clone)", {0.0f, 0.0f, 6.0f});
  SceneObject& player = engine::CreateObject("Runner");
  player.SetTag("Player");
  SceneObject& ground = engine::CreateObject("Ground");
  ground.transform().SetPosition({-50.0f, 2.0f, -50.0f});
  auto& terrain = ground.AddComponent<engine::Terrain>();
  // Three samples a side need nine heights, and `tres` is expected to report that 3.
  terrain.SetTerrainData(
      std::make_shared<engine::HeightField>(3, 3, std::vector<float>(9, 0.0f), engine::Vector2(100.0f)));
  const Ref<SceneObject> early = clone.sceneObject();

  Manager& manager = AddManager([](Manager& m) {
    m.UseManager = true;
    // Bit shifts use the layer modulo 32, so 37 is meant to give the same mask as 5, that is 1 <<
    // 5 or 32.
    m.treeLayer = 37;
  });
  EXPECT_THAT(manager.creaturesList, ElementsAre(Ref<SceneObject>(placed.sceneObject())));
  EXPECT_THAT(manager.playersList, ElementsAre(Ref<SceneObject>(player)));
  EXPECT_EQ(manager.terrain, Ref<engine::Terrain>(terrain));
  EXPECT_EQ(manager.tdata, terrain.terrainData());
  EXPECT_EQ(manager.tpos, engine::Vector3(-50.0f, 2.0f, -50.0f));
  EXPECT_EQ(manager.tres, 3);
  EXPECT_EQ(manager.treeLayer, 1 << 5);
  // The body and the audio source sit on the root of the rig, not on the manager's own object, so
  // they are looked up from there.
  EXPECT_EQ(manager.body, manager.transform().root().sceneObject().GetComponent<engine::Rigidbody>());
  EXPECT_EQ(manager.source, manager.transform().root().sceneObject().GetComponent<engine::AudioSource>());
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
  EXPECT_FALSE(engine::Cursor::visible());
  // Destruction waits for the step: the clone is already missing from the list above, but its
  // handle turns false only here.
  runtime.Step();
  EXPECT_FALSE(early);
}

TEST_F(ManagerTest, TheTreeLayerBecomesAOneBitMask) {
  // Covers both ends and the wrap: layer 0 gives 1, layer 31 gives the sign bit, so the int mask
  // is negative, and layer 33 wraps to layer 1, which gives 2.
  for (const auto& [layer, mask] : std::vector<std::pair<int, int>>{{0, 1}, {8, 256}, {31, 1 << 31}, {33, 2}}) {
    SCOPED_TRACE(layer);
    Manager& manager = AddManager([layer](Manager& m) { m.treeLayer = layer; });
    EXPECT_EQ(manager.treeLayer, mask);
  }
}

// The counterpart of the lock seen on waking with `UseManager` on.
TEST_F(ManagerTest, WithoutTheManagerOnTheCursorStaysFree) {
  AddManager();
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
}

// X steps back and Y forward, both wrapping in the list of three: from 0, X goes to 2, then Y goes
// to 0 and 1. C wraps too, from point of view to free and on to follow.
TEST_F(ManagerTest, KeysWalkTheSelectionRoundTheListAndCycleTheCamera) {
  Manager& manager = WithThree();
  Press(engine::KeyCode::X);
  EXPECT_EQ(manager.selected, 2);
  Press(engine::KeyCode::Y);
  EXPECT_EQ(manager.selected, 0);
  Press(engine::KeyCode::Y);
  EXPECT_EQ(manager.selected, 1);
  manager.CameraMode = Manager::kPointOfView;
  Press(engine::KeyCode::C);
  EXPECT_EQ(manager.CameraMode, Manager::kFreeCamera);
  Press(engine::KeyCode::C);
  EXPECT_EQ(manager.CameraMode, Manager::kFollowCamera);
  Press(engine::KeyCode::Escape);
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
  EXPECT_TRUE(engine::Cursor::visible());
}

// Two creatures are present, so Y would have somewhere to go; the unchanged selection is due to
// the manager being off.
TEST_F(ManagerTest, KeysDoNothingWithoutTheManager) {
  for (const char* name : {"First", "Second"}) AddCreature(name, {0.0f, 0.0f, 5.0f});
  Manager& manager = AddManager();
  Press(engine::KeyCode::Y);
  Press(engine::KeyCode::C);
  EXPECT_EQ(manager.selected, 0);
  EXPECT_EQ(manager.CameraMode, Manager::kFollowCamera);
}

// The rows cover removal at, before and after the selection. With 2 selected, removing 1 gives 1,
// which is still the same creature. With 0 selected, removing 0 keeps 0, now the next creature.
// Removing 2 while 0 is selected changes nothing.
TEST_F(ManagerTest, RemovingACreatureKeepsTheSelectionOnAListedOne) {
  const struct {
    int selected;
    std::size_t removed;
    int after;
  } cases[] = {{2, 2, 1}, {1, 0, 0}, {0, 0, 0}, {0, 2, 0}, {2, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.selected << " " << c.removed);
    Restart();
    // `WithThree` appends to this vector, so pointers from the last row have to go first.
    creatures.clear();
    Manager& manager = WithThree();
    manager.selected = c.selected;
    // Copied out of the list because `DestroyCreature` erases the entry, and the test still needs
    // to see the object die.
    const Ref<SceneObject> removed = manager.creaturesList[c.removed];
    manager.DestroyCreature(c.removed);
    EXPECT_EQ(manager.selected, c.after);
    EXPECT_EQ(manager.creaturesList.size(), 2u);
    runtime.Step();
    EXPECT_FALSE(removed);
  }
}

// Guards against a lookup that remembers an old answer. The entry is changed in three ways, by a
// swap, by a replaced component and by a destroyed object, and the result must follow each time.
TEST_F(ManagerTest, AListedCreatureFollowsItsEntryThroughMovesAndReplacedComponents) {
  Manager& manager = WithThree();
  runtime.Step();
  EXPECT_EQ(manager.ListedCreature(0), creatures[0]);
  EXPECT_EQ(manager.ListedCreature(2), creatures[2]);

  std::swap(manager.creaturesList[0], manager.creaturesList[2]);
  EXPECT_EQ(manager.ListedCreature(0), creatures[2]);
  EXPECT_EQ(manager.ListedCreature(2), creatures[0]);

  // Reached through the creature while it still exists, since the pointer in `creatures[1]` is
  // dead after the next step.
  SceneObject& object = creatures[1]->sceneObject();
  // Destroys the component alone. The object stays in the list, so the entry is valid but has no
  // creature to offer until another is added.
  engine::Destroy(Ref<engine::Object>(*creatures[1]));
  runtime.Step();
  EXPECT_EQ(manager.ListedCreature(1), nullptr) << "its object holds no creature now";
  // The new component is found without a step in between, so the lookup must notice it at the time
  // of the call.
  TestSpecies& replacement = object.AddComponent<TestSpecies>();
  EXPECT_EQ(manager.ListedCreature(1), &replacement);

  // Nothing erases the entry here, so index 0 remains in range and has to give null for its dead
  // object.
  engine::Destroy(Ref<engine::Object>(manager.creaturesList[0]));
  runtime.Step();
  EXPECT_EQ(manager.ListedCreature(0), nullptr) << "a destroyed object has none";
}

TEST_F(ManagerTest, AMissingSelectionSendsTheCameraFree) {
  Manager& manager = WithThree();
  // The list holds three creatures, so 5 lies past its end and must not be used as an index.
  manager.selected = 5;
  runtime.Step();
  EXPECT_EQ(manager.CameraMode, Manager::kFreeCamera);
}

// Distance is limited by the creature's size, from one to 32 times its withers: with 2.0 that is 2
// to 64. Pitch runs from -90 to 90, and from -45 for a levitating creature.
TEST_F(ManagerTest, TheFollowCameraKeepsItsDistanceAndPitchWithinLimits) {
  Manager& manager = WithThree();
  runtime.Step();
  const float withers = creatures[0]->withersSize;
  // The limits below scale with this value, so the test stops if the creature's measure is not
  // what it expects.
  ASSERT_FLOAT_EQ(withers, 2.0f);
  // The axes hold their values after the call, and 100 is far beyond the limits, so a few frames
  // are enough to reach them. A negative scroll moves the camera away and a negative mouse Y
  // raises the pitch.
  const auto feed = [&](float scroll, float mouseY) {
    engine::Input::Feed().SetAxis("Mouse ScrollWheel", scroll);
    engine::Input::Feed().SetAxis("Mouse Y", mouseY);
    runtime.StepFrames(3);
  };
  feed(-100.0f, -100.0f);
  EXPECT_EQ(manager.CameraMode, Manager::kFollowCamera);
  EXPECT_FLOAT_EQ(manager.vz, 32.0f * withers);
  EXPECT_FLOAT_EQ(manager.vy, 90.0f);
  feed(100.0f, 100.0f);
  EXPECT_FLOAT_EQ(manager.vz, withers);
  EXPECT_FLOAT_EQ(manager.vy, -90.0f);
  // The mouse axis is still at 100 from the last feed, so the pitch keeps pressing on its lower
  // limit and shows that the limit has moved to -45.
  creatures[0]->IsOnLevitation = true;
  runtime.StepFrames(2);
  EXPECT_FLOAT_EQ(manager.vy, -45.0f);
  EXPECT_FLOAT_EQ(manager.body->mass(), 1.0f);
  EXPECT_FLOAT_EQ(manager.body->drag(), 10.0f);
}

// The limit is 89.9 rather than the follow camera's 90. Mass and drag are a tenth of the follow
// camera's values, so the mode also changes how the rig moves.
TEST_F(ManagerTest, TheFreeCameraStopsJustShortOfStraightUpAndDown) {
  Manager& manager = WithThree();
  manager.CameraMode = Manager::kFreeCamera;
  engine::Input::Feed().SetAxis("Mouse Y", -100.0f);
  runtime.StepFrames(3);
  EXPECT_FLOAT_EQ(manager.vy, 89.9f);
  engine::Input::Feed().SetAxis("Mouse Y", 100.0f);
  runtime.StepFrames(3);
  EXPECT_FLOAT_EQ(manager.vy, -89.9f);
  EXPECT_FLOAT_EQ(manager.body->mass(), 0.1f);
  EXPECT_FLOAT_EQ(manager.body->drag(), 1.0f);
}

// The terrain object stands at 2 and its samples are 3 high, so the surface is at 5 and the rig
// may not sink below 6. The small allowance is for float rounding.
TEST_F(ManagerTest, TheRigStaysAMetreAboveTheTerrain) {
  SceneObject& ground = engine::CreateObject("Ground");
  ground.transform().SetPosition({-50.0f, 2.0f, -50.0f});
  ground.AddComponent<engine::Terrain>().SetTerrainData(
      std::make_shared<engine::HeightField>(2, 2, std::vector<float>(4, 3.0f), engine::Vector2(100.0f)));
  Manager& manager = AddManager([](Manager& m) { m.UseManager = true; });
  // Sends the rig downwards, so that the limit has something to hold back.
  manager.body->SetVelocity({0.0f, -4.0f, 0.0f});
  runtime.Step();
  EXPECT_GE(manager.transform().root().position().y, 6.0f - 1e-4f);
}

// Follows a spawn with the random options on, then the two refusals, then a spawn with random size
// and AI off.
TEST_F(ManagerTest, SpawningCopiesATemplateInFrontOfTheCameraAndSelectsIt) {
  Manager& manager = WithThree();
  TestSpecies& model = AddCreature("Raptor", {0.0f, 0.0f, 0.0f});
  const Ref<SceneObject> raptor = engine::CreateTemplate("Raptor", [&](SceneObject& root) {
    root.SetTag(Creature::kTag);
    engine::CreateObject("Rex", root.transform());
    auto& species = root.AddComponent<TestSpecies>();
    species.skin = model.skin;
    species.eyes = model.eyes;
  });
  // It has no creature component, so spawning index 1 must return null and add nothing to the
  // list.
  SceneObject& scenery = engine::CreateObject("Scenery");
  manager.CollectionList = {raptor, scenery};
  manager.spawnAI = true;
  manager.rndSkin = manager.rndSize = manager.rndSetting = true;
  manager.rndSizeSpan = 3;

  // `same` starts from the equal seed and repeats the draws in the order the spawn makes them:
  // body, eyes, size, stamina. Changing that order in the manager breaks these checks. A span of 3
  // gives a scale of 0.5 plus or minus 0.3, so between 0.2 and 0.8.
  engine::Random::Seed(11);
  engine::RandomSource same(11);
  const int body = same.Range(0, 3);
  const int eyes = same.Range(0, 16);
  const float scale = 0.5f + same.Range(-0.3f, 0.3f);
  const float stamina = static_cast<float>(same.Range(0, 100));
  const Ref<Creature> spawned = manager.SpawnCreature(0);
  ASSERT_TRUE(spawned);
  EXPECT_EQ(spawned->sceneObject().name(), "Raptor");
  EXPECT_EQ(spawned->transform().position(), engine::Vector3(0.0f, 0.0f, 10.0f));
  EXPECT_EQ(manager.selected, 3);
  EXPECT_EQ(manager.creaturesList.back(), Ref<SceneObject>(spawned->sceneObject()));
  EXPECT_EQ(static_cast<int>(spawned->bodyTexture), body);
  EXPECT_EQ(static_cast<int>(spawned->eyesTexture), eyes);
  EXPECT_FLOAT_EQ(spawned->transform().localScale().x, scale);
  EXPECT_FLOAT_EQ(spawned->Stamina, stamina);
  EXPECT_TRUE(spawned->useAI);
  // The transform has its scale as soon as the spawn returns; `size` is compared only after the
  // creature has had a step.
  runtime.Step();
  EXPECT_FLOAT_EQ(spawned->size, scale);

  EXPECT_FALSE(manager.SpawnCreature(1));
  EXPECT_EQ(manager.creaturesList.size(), 4u);
  // An index past the two templates gives null as well.
  EXPECT_FALSE(manager.SpawnCreature(7));

  // Without a random size the scale is the plain 0.5. Without AI the player takes over the
  // creature, so the camera must leave free mode to follow it.
  manager.rndSize = false;
  manager.spawnAI = false;
  manager.CameraMode = Manager::kFreeCamera;
  const Ref<Creature> ridden = manager.SpawnCreature(0);
  EXPECT_FLOAT_EQ(ridden->transform().localScale().x, 0.5f);
  EXPECT_FALSE(ridden->useAI);
  EXPECT_EQ(manager.CameraMode, Manager::kFollowCamera);
}

}  // namespace
}  // namespace creatures_test
