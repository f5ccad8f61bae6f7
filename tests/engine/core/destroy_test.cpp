/*
 * Checks what a destroy does to a hierarchy that changes while it is being taken down. The tests
 * hook a Recorder's disable or destroy step to query, add or move objects in the middle of the
 * teardown, then step the runtime, because a Destroy takes effect at the end of a frame. The
 * journal shows the order of the steps, and the listed vector shows whether an enabled Listed was
 * freed without its disable step.
 */
#include "tests/engine/core/core_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps raw pointers to the enabled ones, as the engine's module registries do: an entry left
// behind by an object freed without its disable step is read after free.
class Listed : public Behaviour {
  ENGINE_COMPONENT(Listed)

 public:
  // Keeps the address of the registry, so the vector has to outlive the component.
  explicit Listed(std::vector<Listed*>& registry) : registry_(&registry) {}
  void OnEnable() override { registry_->push_back(this); }
  void OnDisable() override { std::erase(*registry_, this); }

 private:
  std::vector<Listed*>* registry_;
};

// Has no effect of its own; it gives StartRoutine something to refuse.
Routine Idle() { co_await NextFrame(); }

class DestroyTest : public CoreTest {
 protected:
  std::vector<Listed*> listed;
};

TEST_F(DestroyTest, TheWholeHierarchyReadsInactiveInItsDisableStepsWhetherDestroyedOrDeactivated) {
  for (const bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    SceneObject& parent = CreateObject("Parent");
    SceneObject& child = CreateObject("Child", parent.transform());
    std::vector<bool> seen;
    parent.AddComponent<Recorder>(journal, "parent").onDisable = [&](Recorder& self) {
      // Read from the parent's own hook, so the child must already be inactive before the walk has
      // moved past the parent.
      seen = {parent.activeInHierarchy(), child.activeInHierarchy()};
      EXPECT_FALSE(self.StartRoutine(Idle()));
    };
    if (destroy) {
      Destroy(parent);
      runtime.Step();
    } else {
      // Runs the disable step before it returns, so this branch needs no frame.
      parent.SetActive(false);
    }
    EXPECT_THAT(seen, ElementsAre(false, false));
    EXPECT_THAT(TakeErrors(), ElementsAre("Routine couldn't be started because the object \"Parent\" is inactive"));
    log.Clear();
  }
}

TEST_F(DestroyTest, ObjectsThatJoinAHierarchyBeingDestroyedGoWithItThroughEveryStep) {
  SceneObject& parent = CreateObject("Parent");
  SceneObject& outsider = CreateObject("Outsider");
  outsider.AddComponent<Listed>(listed);
  outsider.AddComponent<Recorder>(journal, "outsider");
  Ref<SceneObject> late;
  parent.AddComponent<Recorder>(journal, "parent").onDisable = [&](Recorder& self) {
    // The parent is inactive by now, so the new object's components neither awake nor enable:
    // "late" writes nothing and its Listed never enters the registry.
    SceneObject& made = CreateObject("Late", self.transform());
    made.AddComponent<Listed>(listed);
    made.AddComponent<Recorder>(journal, "late");
    late = made;
    outsider.transform().SetParent(self.transform());
  };
  Ref<SceneObject> outsiderRef(outsider);
  runtime.Step();
  Take();
  Destroy(parent);
  // The second frame would show an object that survived; the expected entries cover one frame
  // only.
  runtime.StepFrames(2);
  EXPECT_THAT(Take(), ElementsAre("outsider.Update", "parent.Update", "outsider.LateUpdate", "parent.LateUpdate",
                                  "parent.OnDisable", "parent.OnDestroy", "outsider.OnDisable", "outsider.OnDestroy"))
      << "the child made there never wakes; the one moved there takes its steps after the hierarchy's";
  EXPECT_FALSE(late);
  EXPECT_FALSE(outsiderRef);
  EXPECT_THAT(listed, IsEmpty());
}

TEST_F(DestroyTest, AChildTakenOutDuringItsParentsDestroyIsRefusedAndGoesWithIt) {
  SceneObject& parent = CreateObject("Parent");
  SceneObject& child = CreateObject("Child", parent.transform());
  child.AddComponent<Listed>(listed);
  child.AddComponent<Recorder>(journal, "child");
  Ref<SceneObject> childRef(child);
  // A pool taking back the objects it lent.
  parent.AddComponent<Recorder>(journal, "parent").onDestroy = [&](Recorder&) { child.transform().SetParent(nullptr); };
  Take();
  Destroy(parent);
  runtime.Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("Child (SceneObject) is being destroyed and cannot change its parent"));
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(Find("Child"));
  EXPECT_THAT(listed, IsEmpty());
  // The refused move must not lead to a second destroy step for the child.
  EXPECT_EQ(std::ranges::count(journal, "child.OnDestroy"), 1);
}

}  // namespace
}  // namespace engine::testing
