/*
 * Compares a runtime module that keeps components of watched kinds with the engine's own searches,
 * which serve as the expected answer. The test builds a small hierarchy, starts the watch, then
 * adds, moves, hides and destroys objects, comparing after each group of changes. Whole lists are
 * compared, so the order counts as much as the members.
 */
#include "apps/game/watched_components.h"

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "tests/support/engine_test.h"

namespace apps_test {
namespace {

class Marker : public engine::Behaviour {
  ENGINE_COMPONENT(Marker)
};
// Derives from Marker, so a watch on Marker has to list it too.
class Special final : public Marker {
  ENGINE_COMPONENT(Special)
};

class WatchedComponentsTest : public test_support::EngineTest {
 protected:
  // The watch answers what the finds by kind answer over the same objects.
  void ExpectAsTheFinds() {
    EXPECT_EQ(watched.All<Marker>(), engine::FindObjectsOfType<Marker>());
    EXPECT_EQ(watched.First<Marker>(), engine::FindObjectOfType<Marker>());
    EXPECT_EQ(watched.All<Special>(), engine::FindObjectsOfType<Special>());
  }

  WatchedComponents& watched = runtime.Module<WatchedComponents>();
};

TEST_F(WatchedComponentsTest, AnswersAsTheFindsInHierarchyOrderAsObjectsComeAndGo) {
  // Components are added in an order unlike that of the hierarchy, so a list kept in order of
  // adding would not match.
  engine::SceneObject& later = engine::CreateObject("Later");
  engine::SceneObject& root = engine::CreateObject("Root");
  engine::SceneObject& child = engine::CreateObject("Child", root.transform());
  later.AddComponent<Marker>();
  child.AddComponent<Special>();
  child.AddComponent<Marker>();
  root.AddComponent<Marker>();
  // The watch begins after the components exist and must pick those up as well.
  watched.Watch<Marker>();
  watched.Watch<Special>();
  ExpectAsTheFinds();
  ASSERT_EQ(watched.All<Marker>().size(), 4u);

  // Made afterwards: ahead of the others among the root's children, in the persistent scene, and
  // inactive.
  engine::SceneObject& first = engine::CreateObject("First", root.transform());
  // Puts the newest object ahead of Child, so appending newcomers at the end would give a wrong
  // order.
  first.transform().SetAsFirstSibling();
  first.AddComponent<Special>();
  engine::SceneObject& kept = engine::CreateObject("Kept");
  kept.AddComponent<Marker>();
  engine::DontDestroyOnLoad(engine::Ref<engine::SceneObject>(kept));
  engine::SceneObject& hidden = engine::CreateObject("Hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Marker>();
  ExpectAsTheFinds();

  // Hides First and Child along with their parent, without touching their own active flags.
  root.SetActive(false);
  ExpectAsTheFinds();
  root.SetActive(true);
  hidden.SetActive(true);
  engine::Destroy(later);
  runtime.Step();
  ExpectAsTheFinds();
  // The four from before lose Later's and gain those of First, Kept and Hidden: 4 - 1 + 3 = 6.
  EXPECT_EQ(watched.All<Marker>().size(), 6u);
}

}  // namespace
}  // namespace apps_test
