/*
 * Steps a RandomSpawner through its delays and checks what it reports spawning. The spawner's
 * event hands over the template, which the fixture collects in reported, while the clone itself is
 * reached through spawnObject. Settings are changed right after the component is added and before
 * the first frame, which is when the spawner begins its work. The tests cover the special case of
 * the origin, lists spawned frame by frame, respawning, and the distance to the player.
 */
#include "foundation/timers/random_spawner.h"

#include "engine/core/instantiate.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using KORVEX::RandomSpawner;

// Holds three templates, whose order the list test relies on, and the reports of all spawners made
// in the test.
class RandomSpawnerTest : public FoundationTest {
 protected:
  RandomSpawnerTest() {
    runtime.SetFrameStep(0.25);
    for (const char* name : {"Crate", "Barrel", "Chest"}) {
      templates.push_back(engine::CreateTemplate(name, [](engine::SceneObject&) {}));
    }
  }

  // Away from the origin unless told otherwise; the settings go in before it starts.
  RandomSpawner& CreateSpawner(const std::function<void(RandomSpawner&)>& setup,
                               engine::Vector3 at = {10.0f, 0.0f, 0.0f}) {
    engine::SceneObject& object = engine::CreateObject("Spawner");
    object.transform().SetPosition(at);
    auto& spawner = object.AddComponent<RandomSpawner>();
    // Equal bounds take the chance out of the delay, so it is one second in every test.
    spawner.spawnDelay = {1.0f, 1.0f};
    // A range of 0 lets the spawner work without a player in the scene; the distance tests set 30
    // instead.
    spawner.safePlayerRange = 0.0f;
    spawner.spawnables = {{templates[0], 1.0f}};
    spawner.onItemSpawned.Bind([this](engine::Ref<engine::SceneObject> spawned) { reported.push_back(spawned); });
    setup(spawner);
    return spawner;
  }

  // The tag goes on before any frame is stepped, so a spawner looking for the player can find the
  // object from the next frame on.
  engine::SceneObject& CreatePlayer(engine::Vector3 at) {
    engine::SceneObject& player = engine::CreateObject("Player");
    player.SetTag("Player");
    player.transform().SetPosition(at);
    return player;
  }

  std::vector<engine::Ref<engine::SceneObject>> templates;
  std::vector<engine::Ref<engine::SceneObject>> reported;
};

// The same position gives two outcomes: with a respawn time of 5 nothing appears in 3 seconds,
// with 0 one object does.
TEST_F(RandomSpawnerTest, AtTheOriginItSpawnsOnlyWhenItDoesNotRespawn) {
  for (const int respawnTime : {5, 0}) {
    SCOPED_TRACE(respawnTime);
    reported.clear();
    auto& spawner = CreateSpawner([&](RandomSpawner& s) { s.respawnTime = respawnTime; }, {0.0f, 0.0f, 0.0f});
    runtime.AdvanceSeconds(3.0);
    EXPECT_EQ(reported.size(), respawnTime == 0 ? 1u : 0u);
    // The spawner is removed and a frame stepped, so that the first round's spawner can't report
    // into the second.
    engine::Destroy(spawner.sceneObject());
    runtime.Step();
  }
}

TEST_F(RandomSpawnerTest, SpawningMultipleGoesThroughTheListOnePerFrame) {
  auto& spawner = CreateSpawner([&](RandomSpawner& s) {
    s.spawnMultiple = true;
    s.spawnables = {{templates[0], 1.0f}, {templates[1], 1.0f}, {templates[2], 1.0f}};
  });
  runtime.AdvanceSeconds(0.75);
  EXPECT_EQ(reported.size(), 0u) << "before the delay";
  // Steps to the first report instead of assuming on which frame the delay ends; from there each
  // further frame must add exactly one.
  ASSERT_TRUE(StepFramesUntil([&] { return !reported.empty(); }));
  EXPECT_EQ(reported.size(), 1u);
  runtime.Step();
  EXPECT_EQ(reported.size(), 2u);
  runtime.Step();
  ASSERT_EQ(reported, templates) << "each reports its template";
  // After the third report spawnObject refers to the last clone made, hence the name of the third
  // template.
  ASSERT_TRUE(spawner.spawnObject);
  EXPECT_EQ(spawner.spawnObject->name(), "Chest (Clone)");
  EXPECT_EQ(spawner.spawnObject->transform().parent().get(), &spawner.transform());
  EXPECT_TRUE(spawner.spawnObject->activeSelf());
}

// The first object appears after the 1 second delay and blocks any other while it lives. Once it
// is destroyed, the next must come later than 1.75 and no later than 2.75 seconds after, around
// the respawn time of 2.
TEST_F(RandomSpawnerTest, ItSpawnsAgainOnceTheSpawnedObjectIsGone) {
  auto& spawner = CreateSpawner([](RandomSpawner& s) { s.respawnTime = 2; });
  runtime.AdvanceSeconds(1.5);
  ASSERT_EQ(reported.size(), 1u);
  runtime.AdvanceSeconds(5.0);
  EXPECT_EQ(reported.size(), 1u) << "not while it lives";
  engine::Destroy(spawner.spawnObject);
  runtime.AdvanceSeconds(1.75);
  EXPECT_EQ(reported.size(), 1u) << "the respawn waits its time";
  runtime.AdvanceSeconds(1.0);
  EXPECT_EQ(reported.size(), 2u);
}

TEST_F(RandomSpawnerTest, ThePlayersDistanceIsCheckedBeforeTheDelayOnly) {
  engine::SceneObject& player = CreatePlayer({100.0f, 0.0f, 0.0f});
  CreateSpawner([](RandomSpawner& s) {
    s.safePlayerRange = 30.0f;
    s.respawnTime = 0;
  });
  // This frame makes the distance check while the player is 90 away, beyond the range of 30.
  // Moving the player before it would put them 1 away and block the spawn.
  runtime.Step();
  player.transform().SetPosition({11.0f, 0.0f, 0.0f});
  runtime.AdvanceSeconds(1.5);
  EXPECT_EQ(reported.size(), 1u) << "a player who came closer during the wait does not stop it";
}

// The spawner keeps checking rather than giving up: it stays idle without a player and with one 10
// away, then spawns once the player stands 40 away. The 5.5 seconds leave time for the next check
// as well as the delay.
TEST_F(RandomSpawnerTest, NoPlayerOrACloseOneKeepsItFromSpawning) {
  CreateSpawner([](RandomSpawner& s) { s.safePlayerRange = 30.0f; });
  runtime.AdvanceSeconds(3.0);
  EXPECT_EQ(reported.size(), 0u) << "no player in the scene";
  engine::SceneObject& player = CreatePlayer({20.0f, 0.0f, 0.0f});
  runtime.AdvanceSeconds(10.0);
  EXPECT_EQ(reported.size(), 0u) << "the player is 10 away";
  player.transform().SetPosition({50.0f, 0.0f, 0.0f});
  runtime.AdvanceSeconds(5.5);
  EXPECT_EQ(reported.size(), 1u);
}

}  // namespace
}  // namespace foundation_testing
