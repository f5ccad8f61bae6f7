/*
 * Pins down when the hooks of a Behaviour run, from creation through its frames to destruction,
 * and in which order across components and hierarchies. A test builds a few objects with
 * Recorders, which write "name.Hook" into the journal, then changes their state and steps the
 * runtime. Take hands over the entries so far and empties the journal, so each expectation covers
 * only what happened since the last one. The last tests copy objects and check that creation is
 * complete, and references are redirected, before Instantiate returns.
 */
#include "tests/engine/core/core_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public CoreTest {};

TEST_F(LifecycleTest, AddingToAnActiveObjectAwakesAndEnablesAtOnceAndStartsBeforeTheFirstUpdate) {
  SceneObject& object = CreateObject("Hero");
  object.AddComponent<Recorder>(journal, "a");
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
  runtime.Step();
  EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
  runtime.Step();
  EXPECT_THAT(Take(), ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, ActivatingAnInactiveParentRunsTheWholeHierarchyParentsFirst) {
  SceneObject& parent = CreateObject("Parent");
  // Deactivated before the components are added; otherwise each would awake as soon as it was
  // added.
  parent.SetActive(false);
  SceneObject& child = CreateObject("Child", parent.transform());
  parent.AddComponent<Recorder>(journal, "p1");
  child.AddComponent<Recorder>(journal, "c");
  // Added after the child's component but woken before it: the walk finishes one object's
  // components, in the order they were added, before it goes down to the children.
  parent.AddComponent<Recorder>(journal, "p2");
  EXPECT_THAT(Take(), IsEmpty()) << "creation waits while the object is inactive";
  EXPECT_FALSE(child.activeInHierarchy());

  // Each component gets its Awake and OnEnable as a pair, so p1 is enabled before p2 has awoken.
  // An Awake can't count on later components being ready.
  parent.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("p1.Awake", "p1.OnEnable", "p2.Awake", "p2.OnEnable", "c.Awake", "c.OnEnable"));
  EXPECT_TRUE(child.activeInHierarchy());

  parent.SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("p1.OnDisable", "p2.OnDisable", "c.OnDisable"));
  parent.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("p1.OnEnable", "p2.OnEnable", "c.OnEnable")) << "Awake runs once";
}

TEST_F(LifecycleTest, ADisabledComponentAwakesButWaitsForItsEnableToStart) {
  SceneObject& object = CreateObject("Hero");
  object.SetActive(false);
  auto& recorder = object.AddComponent<Recorder>(journal, "a");
  // Awake depends on the object being active, OnEnable and everything after it also on the
  // component being enabled. Hence the activation below gives an Awake alone.
  recorder.SetEnabled(false);
  object.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("a.Awake"));
  runtime.Step();
  EXPECT_THAT(Take(), IsEmpty());
  recorder.SetEnabled(true);
  runtime.Step();
  EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, StartRunsOnceAfterADisableAndEnableBeforeTheFirstFrame) {
  auto& recorder = CreateObject("Hero").AddComponent<Recorder>(journal, "a");
  // The first Start is still pending here. Switching off and on must neither lose it nor queue it
  // twice.
  recorder.SetEnabled(false);
  recorder.SetEnabled(true);
  runtime.Step();
  // The same switch after the Start has run brings only OnDisable and OnEnable, and the updates go
  // on.
  recorder.SetEnabled(false);
  recorder.SetEnabled(true);
  runtime.Step();
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update",
                                  "a.LateUpdate", "a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"));
}

// Of those waiting for their first Start, one disabled meanwhile waits for its next enable while
// the others start; each starts once.
TEST_F(LifecycleTest, AComponentDisabledBeforeItsStartStartsAfterItsNextEnableAndTheOthersOnTime) {
  SceneObject& object = CreateObject("Hero");
  object.AddComponent<Recorder>(journal, "a");
  auto& b = object.AddComponent<Recorder>(journal, "b");
  object.AddComponent<Recorder>(journal, "c");
  // Leaves a gap in the middle of the waiting components, so a and c must start without b holding
  // them up or being started with them.
  b.SetEnabled(false);
  Take();
  runtime.Step();
  EXPECT_THAT(Take(), ElementsAre("a.Start", "c.Start", "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"));
  b.SetEnabled(true);
  runtime.Step();
  // Now that b has started, another switch must not bring a second Start.
  b.SetEnabled(false);
  b.SetEnabled(true);
  runtime.Step();
  // Although b started a frame later, it updates between a and c, in the order the components were
  // added.
  EXPECT_THAT(Take(), ElementsAre("b.OnEnable", "b.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                                  "b.LateUpdate", "c.LateUpdate", "b.OnDisable", "b.OnEnable", "a.Update", "b.Update",
                                  "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"));
}

TEST_F(LifecycleTest, AComponentAddedDuringUpdateStartsOnTheNextFrame) {
  auto& adder = CreateObject("Spawner").AddComponent<Recorder>(journal, "spawner");
  adder.onUpdate = [this](Recorder& self) {
    self.sceneObject().AddComponent<Recorder>(journal, "added");
    // The hook clears itself so that only one component is added.
    self.onUpdate = nullptr;
  };
  runtime.Step();
  // Drops the first frame. As Start runs once, finding it at the head of the next frame shows that
  // it hadn't run in this one.
  Take();
  runtime.Step();
  EXPECT_THAT(Take(),
              ElementsAre("added.Start", "spawner.Update", "added.Update", "spawner.LateUpdate", "added.LateUpdate"));
}

TEST_F(LifecycleTest, AnEnableOrDisableDuringUpdateCountsForTheRestOfThatPass) {
  // The update pass follows the order of creation: ahead, switcher, behind, stopped. The names
  // tell where each stands relative to the component that does the switching.
  auto& ahead = CreateObject("Ahead").AddComponent<Recorder>(journal, "ahead");
  auto& switcher = CreateObject("Switcher").AddComponent<Recorder>(journal, "switcher");
  auto& behind = CreateObject("Behind").AddComponent<Recorder>(journal, "behind");
  auto& stopped = CreateObject("Stopped").AddComponent<Recorder>(journal, "stopped");
  // Gets the starts out of the way, so the passes below hold only updates and enable changes.
  runtime.Step();
  ahead.SetEnabled(false);
  behind.SetEnabled(false);
  Take();

  // Enabled again: one whose turn in the pass is still to come runs in it, one whose turn has
  // passed from the next phase on; one disabled before its turn is skipped.
  switcher.onUpdate = [&](Recorder& self) {
    ahead.SetEnabled(true);
    behind.SetEnabled(true);
    stopped.SetEnabled(false);
    self.onUpdate = nullptr;
  };
  runtime.Step();
  EXPECT_THAT(Take(), ElementsAre("switcher.Update", "ahead.OnEnable", "behind.OnEnable", "stopped.OnDisable",
                                  "behind.Update", "ahead.LateUpdate", "switcher.LateUpdate", "behind.LateUpdate"));
  runtime.Step();
  EXPECT_THAT(Take(), ElementsAre("ahead.Update", "switcher.Update", "behind.Update", "ahead.LateUpdate",
                                  "switcher.LateUpdate", "behind.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
  auto& killer = CreateObject("Killer").AddComponent<Recorder>(journal, "killer");
  SceneObject& victim = CreateObject("Victim");
  victim.AddComponent<Recorder>(journal, "victim");
  // A Ref can be asked after the object is gone and then reads false; the plain reference must not
  // be used after that.
  Ref<SceneObject> victimRef(victim);
  runtime.Step();
  Take();

  killer.onUpdate = [&](Recorder&) {
    // The victim's turn comes later in the same pass, and it still gets its Update and LateUpdate
    // before its teardown.
    Destroy(victimRef);
    EXPECT_TRUE(victimRef) << "still answers until the end of the frame";
  };
  runtime.Step();
  EXPECT_THAT(Take(), ElementsAre("killer.Update", "victim.Update", "killer.LateUpdate", "victim.LateUpdate",
                                  "victim.OnDisable", "victim.OnDestroy"));
  EXPECT_FALSE(victimRef);
  EXPECT_FALSE(Find("Victim"));
}

TEST_F(LifecycleTest, AnObjectMadeAfterUpdateAndDestroyedThatFrameLeavesNothingBehind) {
  auto& maker = CreateObject("Maker").AddComponent<Recorder>(journal, "maker");
  runtime.Step();
  // Made after this frame's starts ran, so its start is still pending when it goes.
  maker.onUpdate = [&](Recorder&) {
    SceneObject& brief = CreateObject("Brief");
    brief.AddComponent<Recorder>(journal, "brief");
    Destroy(brief);
    maker.onUpdate = nullptr;
  };
  runtime.Step();
  // Drops the frame in which the brief object came and went. The two frames after it must show the
  // maker alone, so the pending start has to go with its object.
  Take();
  runtime.StepFrames(2);
  EXPECT_THAT(Take(), ElementsAre("maker.Update", "maker.LateUpdate", "maker.Update", "maker.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObjectAndTheOthers) {
  SceneObject& object = CreateObject("Hero");
  auto& first = object.AddComponent<Recorder>(journal, "first");
  object.AddComponent<Recorder>(journal, "second");
  Ref<Recorder> firstRef(first);
  // Names the component, not its object, so only this one goes and the object keeps the other.
  Destroy(first);
  runtime.Step();
  EXPECT_FALSE(firstRef);
  ASSERT_TRUE(object.GetComponent<Recorder>());
  EXPECT_EQ(object.GetComponents<Recorder>().size(), 1u);
  EXPECT_THAT(journal, ::testing::Contains("first.OnDestroy"));
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("second.OnDestroy")));
}

TEST_F(LifecycleTest, DestroyingAnObjectThatNeverAwokeRunsNoHooks) {
  SceneObject& object = CreateObject("Sleeper");
  // Keeps the component from awaking. One that never awoke gets no OnDisable or OnDestroy either,
  // so hooks that undo the work of Awake don't run without it.
  object.SetActive(false);
  object.AddComponent<Recorder>(journal, "a");
  Destroy(object);
  runtime.Step();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  SceneObject& object = CreateObject("Shell");
  Ref<SceneObject> ref(object);
  runtime.SetFrameStep(0.25);
  // With frames of 0.25, two of them reach 0.5 and the object stays. The ten frames at scale 0 add
  // nothing, and the next normal one reaches 0.75, past the 0.6 asked for.
  Destroy(object, 0.6f);
  runtime.StepFrames(2);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(0.0f);
  runtime.StepFrames(10);
  EXPECT_TRUE(ref) << "game time stands still";
  Time::SetTimeScale(1.0f);
  runtime.Step();
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildrenParentsFirst) {
  SceneObject& parent = CreateObject("Parent");
  SceneObject& child = CreateObject("Child", parent.transform());
  parent.AddComponent<Recorder>(journal, "p");
  child.AddComponent<Recorder>(journal, "c");
  Ref<SceneObject> childRef(child);
  Take();
  Destroy(parent);
  runtime.Step();
  // The teardown takes the whole hierarchy through OnDisable before the first OnDestroy, so the
  // child is already disabled when the parent's OnDestroy runs.
  EXPECT_THAT(Take(), ElementsAre("p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
                                  "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
  EXPECT_FALSE(childRef);
}

class Thrower : public Behaviour {
  ENGINE_COMPONENT(Thrower)

 public:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionFromUpdateIsLoggedAndTheFrameGoesOn) {
  CreateObject("Bad").AddComponent<Thrower>();
  CreateObject("Good").AddComponent<Recorder>(journal, "good");
  runtime.StepFrames(2);
  // One entry for each frame: the component stays enabled after it throws and is called again.
  EXPECT_THAT(TakeErrors(), ElementsAre("Update of Bad (Thrower): boom", "Update of Bad (Thrower): boom"));
  EXPECT_THAT(journal, ElementsAre("good.Awake", "good.OnEnable", "good.Start", "good.Update", "good.LateUpdate",
                                   "good.Update", "good.LateUpdate"));
}

class Linked : public Behaviour {
  ENGINE_COMPONENT(Linked)

 public:
  explicit Linked(Journal& journal) : journal_(&journal) {}
  void Awake() override { journal_->push_back(name() + ".Awake"); }
  void OnEnable() override { journal_->push_back(name() + ".OnEnable"); }

  // One reference points inside the copied hierarchy and the other outside it, because copying
  // treats the two differently.
  Ref<Transform> partner;
  Ref<SceneObject> outside;

 private:
  Journal* journal_;
};

TEST_F(LifecycleTest, InstantiateRunsCreationAndEnableOfTheWholeCopyBeforeItReturns) {
  Ref<SceneObject> outside(CreateObject("Outside"));
  Ref<SceneObject> source = CreateTemplate("Crate", [&](SceneObject& root) {
    // Objects made inside the builder belong to the template, so their components don't awake here
    // either.
    SceneObject& lid = CreateObject("Lid", root.transform());
    auto& rootLink = root.AddComponent<Linked>(journal);
    rootLink.partner = lid.transform();
    rootLink.outside = outside;
    // Points back up at the root, so the copy has to redirect references in both directions,
    // including one to an object that comes earlier in the hierarchy.
    lid.AddComponent<Linked>(journal).partner = root.transform();
  });
  EXPECT_THAT(Take(), IsEmpty()) << "templates never awake";
  EXPECT_FALSE(source->scene().IsValid());

  SceneObject& copy = Instantiate(source);
  // Only the root's name gets the suffix; the lid keeps its name, which the Find below relies on.
  EXPECT_THAT(Take(), ElementsAre("Crate (Clone).Awake", "Crate (Clone).OnEnable", "Lid.Awake", "Lid.OnEnable"));
  EXPECT_EQ(copy.scene(), SceneManager::GetActiveScene());
  Ref<Linked> rootLink = copy.GetComponent<Linked>();
  Ref<Transform> lid = copy.transform().Find("Lid");
  // Stops the test here if the lid is missing, as the checks below read through it.
  ASSERT_TRUE(lid);
  EXPECT_EQ(rootLink->partner, lid) << "references inside the copy point into the copy";
  EXPECT_EQ(lid->GetComponent<Linked>()->partner, Ref<Transform>(copy.transform()));
  EXPECT_EQ(rootLink->outside, outside) << "references outside the copy are kept";
  EXPECT_NE(copy.GetInstanceID(), source->GetInstanceID());
}

TEST_F(LifecycleTest, InstantiatingNothingIsAClearError) {
  // Instantiate returns a reference, so with nothing to copy it has no result to give and throws
  // instead of logging.
  EXPECT_THROW(Instantiate(Ref<SceneObject>()), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing
