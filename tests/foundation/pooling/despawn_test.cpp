/*
 * Checks when pooled objects go back to their pool, by timer or by delayed request. The fixture
 * builds a Spark template with a one-second timer beside a releaser, and the cases advance game
 * time around the expected moment, reading activeSelf to see whether the release has happened. The
 * pool hands back the object released last, so a second Get returns the same instance and would
 * reveal timing left over from its earlier use.
 */
#include "foundation/pooling/despawn_timer.h"
#include "foundation/pooling/pooled_object_releaser.h"
#include "tests/foundation/pooling/pool_fixture.h"

namespace foundation_testing {
namespace {

using KORVEX::ObjectPooling::DespawnTimer;
using KORVEX::ObjectPooling::PooledObjectReleaser;

class DespawnTest : public PoolTest {
 protected:
  DespawnTest() {
    spark = Template("Spark", [](engine::SceneObject& root) {
      root.AddComponent<DespawnTimer>()._time = 1.0f;
      root.AddComponent<PooledObjectReleaser>();
    });
    pool = &CreatePool(spark);
    StartPoolManager();
  }

  engine::Ref<engine::SceneObject> spark;
  KORVEX::ObjectPooling::GameObjectPool* pool = nullptr;
};

TEST_F(DespawnTest, TheTimerReleasesAfterItsGameTimeAndStandsStillAtTimeScaleZero) {
  const auto object = Get(spark);
  int despawned = 0;
  object->GetComponent<DespawnTimer>()->_onDespawn.AddListener([&] {
    ++despawned;
    EXPECT_TRUE(object->activeSelf()) << "raised before the release";
  });
  // Three seconds would outlast the one-second timer if it followed real time. After that, 0.9 s
  // falls short and 0.9 + 0.2 = 1.1 s passes it.
  engine::Time::SetTimeScale(0.0f);
  runtime.AdvanceSeconds(3.0);
  EXPECT_TRUE(object->activeSelf());
  engine::Time::SetTimeScale(1.0f);
  runtime.AdvanceSeconds(0.9);
  EXPECT_TRUE(object->activeSelf());
  runtime.AdvanceSeconds(0.2);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(despawned, 1);
  EXPECT_EQ(IdleCount(*pool), 1);
}

TEST_F(DespawnTest, AnEarlyReleaseGivesTheNextHandOutAFullTimer) {
  const auto object = Get(spark);
  runtime.AdvanceSeconds(0.8);
  object->GetComponent<PooledObjectReleaser>()->Release();
  EXPECT_FALSE(object->GetComponent<DespawnTimer>()->isTiming());

  ASSERT_EQ(Get(spark), object);
  runtime.AdvanceSeconds(0.8);
  EXPECT_TRUE(object->activeSelf()) << "the old timer's remaining 0.2 s are gone";
  runtime.AdvanceSeconds(0.3);
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(DespawnTest, ADelayedReleaseIsNotRestartedWhilePendingAndEndsWithDeactivation) {
  const auto object = Get(spark);
  // Keeps the one-second timer out of the later activations, so what happens after them is the
  // releaser's doing alone.
  object->GetComponent<DespawnTimer>()->_startTimerWhenEnabled = false;
  auto releaser = object->GetComponent<PooledObjectReleaser>();
  releaser->Release(0.5f);
  // Had this call restarted the wait, the object would still be active after 0.6 s.
  releaser->Release(5.0f);
  runtime.AdvanceSeconds(0.6);
  EXPECT_FALSE(object->activeSelf());

  ASSERT_EQ(Get(spark), object);
  releaser->Release(0.5f);
  object->SetActive(false);
  object->SetActive(true);
  runtime.AdvanceSeconds(1.0);
  EXPECT_TRUE(object->activeSelf()) << "the pending release ended with the deactivation";
  releaser->Release(0.5f);
  runtime.AdvanceSeconds(0.6);
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(DespawnTest, ATimerAddedAtRunTimeWithItsTimeCountsThatTimeFromTheStart) {
  const auto plain = Template("Plain");
  CreatePool(plain, 50, "PlainPool");
  StartPoolManager();
  const auto object = Get(plain);
  ASSERT_TRUE(object);
  // The object is already active when it gets its timer, so counting has to begin within
  // AddComponent, before another frame runs.
  EXPECT_TRUE(object->AddComponent<DespawnTimer>(30.0f).isTiming());
  runtime.AdvanceSeconds(29.9);
  EXPECT_TRUE(object->activeSelf()) << "not the default 5 s";
  runtime.AdvanceSeconds(0.2);
  EXPECT_FALSE(object->activeSelf()) << "released to its pool";
}

}  // namespace
}  // namespace foundation_testing
