/*
 * Covers how a template is matched to its pool and what becomes of released objects. The cases
 * start a manager once their pools exist, unless the order itself is under test, then compare the
 * references handed out, the pool's lists and the logged errors. A failed lookup yields an empty
 * reference and one error; taking the errors also clears them, so a later check sees new ones
 * only.
 */
#include "tests/foundation/pooling/pool_fixture.h"

namespace foundation_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(PoolTest, BeforeAnyPoolManagerStartedEveryGetFails) {
  const auto bullet = Template("Bullet");
  CreatePool(bullet);
  EXPECT_FALSE(Get(bullet));
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not find object pool for element Bullet (SceneObject)"));
}

TEST_F(PoolTest, AGetAfterAReleaseHandsBackTheObjectReleasedLast) {
  const auto bullet = Template("Bullet");
  auto& pool = CreatePool(bullet);
  StartPoolManager();

  const auto first = Get(bullet);
  const auto second = Get(bullet);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->transform().parent().get(), &pool.transform()) << "made under the pool";
  // The list keeps objects in the order they were made and includes those now in use.
  EXPECT_THAT(pool.pooledObjects(), ElementsAre(first, second));

  engine::SceneObject& elsewhere = engine::CreateObject("Elsewhere");
  // Moved under another parent and away from the origin, so the release has to bring it back under
  // the pool without shifting it in the world.
  first->transform().SetParent(elsewhere.transform());
  first->transform().SetPosition({3, 4, 5});
  // The order matters: first is released last, and the pool works last in, first out, so the next
  // Get must return first.
  Release(second);
  Release(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->transform().parent().get(), &pool.transform());
  EXPECT_EQ(first->transform().position(), engine::Vector3(3, 4, 5)) << "the world placement stays";
  EXPECT_EQ(IdleCount(pool), 2);

  const auto again = Get(bullet);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_EQ(again->transform().parent().get(), &pool.transform());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PoolTest, ReleasesBeyondTwiceTheSoftCapAreDestroyed) {
  const auto bullet = Template("Bullet");
  // A soft cap of 1 lets 2 × 1 = 2 idle objects stay, so the third release finds the pool full.
  auto& pool = CreatePool(bullet, 1);
  StartPoolManager();
  const auto a = Get(bullet);
  const auto b = Get(bullet);
  const auto c = Get(bullet);
  Release(a);
  Release(b);
  Release(c);
  // Gives the destruction a frame to take effect before c is tested.
  runtime.Step();

  EXPECT_EQ(IdleCount(pool), 2);
  EXPECT_TRUE(a && b);
  EXPECT_FALSE(c) << "the third release is over the cap";
  EXPECT_THAT(pool.pooledObjects(), ElementsAre(a, b));
  EXPECT_EQ(pool.pool()->countAll(), 2);
}

TEST_F(PoolTest, ReleasingAnIdleObjectAgainDoesNotStoreItTwice) {
  const auto bullet = Template("Bullet");
  auto& pool = CreatePool(bullet);
  StartPoolManager();
  const auto object = Get(bullet);
  Release(object);
  Release(object);
  EXPECT_EQ(IdleCount(pool), 1);
  // With one idle object, this Get empties the pool and the next has to make a new object.
  const auto first = Get(bullet);
  const auto second = Get(bullet);
  EXPECT_EQ(first, object);
  EXPECT_NE(second, object) << "the same object is never handed out twice";
}

TEST_F(PoolTest, AnObjectNoPoolMadeIsLeftAsItIs) {
  const auto bullet = Template("Bullet");
  CreatePool(bullet);
  StartPoolManager();
  // Instantiated directly, so no pool knows it even though its template has one.
  engine::SceneObject& loose = engine::Instantiate(bullet);
  Release(loose);
  Release({});
  EXPECT_TRUE(loose.activeSelf());
  EXPECT_FALSE(loose.transform().parent());
  // The empty reference has no name to report, so its message ends after "element".
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not find object pool for element Bullet (Clone) (SceneObject)",
                                        "Could not find object pool for element "));
  EXPECT_FALSE(Get({})) << "an absent template matches no pool";
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not find object pool for element "));
}

TEST_F(PoolTest, TheFirstRegisteredPoolOfATemplateIsUsedAndADestroyedOneCountsAsNotFound) {
  const auto bullet = Template("Bullet");
  auto& first = CreatePool(bullet, 50, "First");
  auto& second = CreatePool(bullet, 50, "Second");
  StartPoolManager();
  const auto made = Get(bullet);
  EXPECT_EQ(made->transform().parent().get(), &first.transform());

  // The registration outlives the pool: the lookup still stops at First's entry, finds it dead and
  // fails.
  engine::Destroy(first.sceneObject());
  runtime.Step();
  EXPECT_FALSE(Get(bullet)) << "the later pool is not tried";
  EXPECT_TRUE(second.pooledObjects().empty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not find object pool for element Bullet (SceneObject)"));
}

TEST_F(PoolTest, PoolsMadeAfterTheManagerStartedWaitForTheNextStart) {
  StartPoolManager();
  const auto coin = Template("Coin");
  CreatePool(coin);
  EXPECT_FALSE(Get(coin));
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not find object pool for element Coin (SceneObject)"));
  // A second manager registers the pools present now, Coin's among them.
  StartPoolManager();
  EXPECT_TRUE(Get(coin));
}

}  // namespace
}  // namespace foundation_testing
