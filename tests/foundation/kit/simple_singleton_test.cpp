/*
 * Checks the rule that one component of a SimpleSingleton class is kept: the first to be activated
 * becomes the instance, and a later one removes itself but leaves its object alone. The instance
 * is shared by the whole class, so the order in which a test activates its objects decides which
 * one is kept.
 */
#include "foundation/kit/simple_singleton.h"

#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WindowManager : public KORVEX::SimpleSingleton<WindowManager> {
  ENGINE_COMPONENT(WindowManager)
};

class SimpleSingletonTest : public FoundationTest {
 protected:
  // Created inactive so the flag is set before the creation step runs.
  WindowManager& AddManager(engine::SceneObject& object, bool logDebugInfo) {
    object.SetActive(false);
    auto& manager = object.AddComponent<WindowManager>();
    manager._logDebugInfo = logDebugInfo;
    object.SetActive(true);
    return manager;
  }
};

TEST_F(SimpleSingletonTest, TheFirstStaysAndASecondRemovesOnlyItsOwnComponent) {
  auto& first = AddManager(engine::CreateObject("First"), false);
  engine::SceneObject& secondObject = engine::CreateObject("Second");
  // The flag is set on the second manager, since the refused one does the logging. The error is
  // there at once, but the component goes with the next step.
  AddManager(secondObject, true);
  EXPECT_EQ(WindowManager::instance().get(), &first);
  EXPECT_THAT(TakeErrors(), ElementsAre("[Singleton] Trying to instantiate a second instance of singleton class "
                                        "WindowManager. Destroying secondary component."));

  runtime.Step();
  // Holding the object through a Ref lets the test ask whether it survived the step.
  engine::Ref<engine::SceneObject> second(secondObject);
  ASSERT_TRUE(second) << "the object stays";
  EXPECT_FALSE(second->GetComponent<WindowManager>());
  EXPECT_EQ(WindowManager::instance().get(), &first);
}

TEST_F(SimpleSingletonTest, ARefusedDuplicateLogsNothingWithoutTheFlag) {
  AddManager(engine::CreateObject("First"), false);
  AddManager(engine::CreateObject("Second"), false);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SimpleSingletonTest, DestroyingTheKeptInstanceClearsItAndTheNextOneTakesItsPlace) {
  auto& first = AddManager(engine::CreateObject("First"), false);
  auto& duplicate = AddManager(engine::CreateObject("Duplicate"), false);
  // The duplicate was refused on activation, so this destroy must not clear an instance that is
  // not its own.
  engine::Destroy(duplicate);
  runtime.Step();
  EXPECT_EQ(WindowManager::instance().get(), &first) << "destroying a refused duplicate changes nothing";

  engine::Destroy(first);
  runtime.Step();
  EXPECT_FALSE(WindowManager::instance());

  // No step is needed here: activation alone fills the empty place.
  auto& next = AddManager(engine::CreateObject("Next"), false);
  EXPECT_EQ(WindowManager::instance().get(), &next);
}

}  // namespace
}  // namespace foundation_testing
