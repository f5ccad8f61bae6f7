/*
 * Checks how a transform stores and reports placement, and how the tree of parents, children and
 * scene roots keeps its order. Tests set world or local values and read back the other side,
 * comparing vectors within a small tolerance. Destroyed objects are looked at after a runtime
 * step, and component callbacks are read from the shared journal.
 */
#include "tests/engine/core/core_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Compares by distance, so an angle read as 359.9999 where 0 is expected fails even though both
// mean the same turn.
MATCHER_P(Near, expected, "") { return glm::length(arg - expected) < 1e-3f; }

class TransformTest : public CoreTest {};

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 set;
    Vector3 read;
  };
  // Angles wrap by whole turns: 400 reads as 40, -10 as 350 and 720 as 0. The case with x at 90 is
  // the pole, where turns about Y and Z can no longer be told apart.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},     {{-90, 0, 0}, {270, 0, 0}},     {{30, 400, -10}, {30, 40, 350}},
      {{0, -45, 0}, {0, 315, 0}}, {{10, 20, 30}, {10, 20, 30}},   {{90, 0, 0}, {90, 0, 0}},
      {{0, 0, 720}, {0, 0, 0}},   {{-30, 180, 0}, {330, 180, 0}},
  };
  Transform& transform = CreateObject("Turner").transform();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.set));
    transform.SetEulerAngles(c.set);
    EXPECT_THAT(transform.eulerAngles(), Near(c.read));
    EXPECT_THAT(transform.localEulerAngles(), Near(c.read));
  }
}

TEST_F(TransformTest, EulerAnglesTurnAboutZThenXThenY) {
  Transform& transform = CreateObject("Turner").transform();
  transform.SetEulerAngles({0, 90, 0});
  EXPECT_THAT(transform.forward(), Near(Vector3(1, 0, 0)));
  transform.SetEulerAngles({90, 0, 0});
  EXPECT_THAT(transform.forward(), Near(Vector3(0, -1, 0)));
  // Shows the order: X by 90 takes up (0,1,0) to (0,0,1), then Y by 90 takes that to (1,0,0). With
  // Y first, up would end at (0,0,1).
  transform.SetEulerAngles({90, 90, 0});
  EXPECT_THAT(transform.up(), Near(Vector3(1, 0, 0)));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnlessAskedToKeepTheLocalOne) {
  Transform& parent = CreateObject("Parent").transform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = CreateObject("Child").transform();
  child.SetPosition({1, 2, 3});
  child.SetEulerAngles({0, 30, 0});

  child.SetParent(parent);
  EXPECT_THAT(child.position(), Near(Vector3(1, 2, 3)));
  EXPECT_THAT(child.eulerAngles(), Near(Vector3(0, 30, 0)));
  EXPECT_THAT(child.lossyScale(), Near(Vector3(1, 1, 1)));
  // World offset from the parent is (-9,2,3). Undoing the 90 degree turn about Y gives (-3,2,-9),
  // and halving for the scale gives (-1.5,1,-4.5).
  EXPECT_THAT(child.localPosition(), Near(Vector3(-1.5f, 1, -4.5f)));

  Transform& other = CreateObject("Other").transform();
  other.SetLocalPosition({1, 0, 0});
  // With false the local position stays (1,0,0). The parent doubles it to (2,0,0), turns it to
  // (0,0,-2) and adds (10,0,0).
  other.SetParent(parent, false);
  EXPECT_THAT(other.localPosition(), Near(Vector3(1, 0, 0)));
  EXPECT_THAT(other.position(), Near(Vector3(10, 0, -2)));

  child.SetParent(nullptr);
  EXPECT_THAT(child.position(), Near(Vector3(1, 2, 3)));
  EXPECT_FALSE(child.parent());
}

TEST_F(TransformTest, TranslateMovesInWorldOrOwnSpace) {
  Transform& transform = CreateObject("Mover").transform();
  transform.SetEulerAngles({0, 90, 0});
  // Without a space argument the move follows the object's own axes, so one unit along local Z
  // becomes one unit along world X.
  transform.Translate({0, 0, 1});
  EXPECT_THAT(transform.position(), Near(Vector3(1, 0, 0)));
  transform.Translate({0, 0, 1}, Space::World);
  EXPECT_THAT(transform.position(), Near(Vector3(1, 0, 1)));
  EXPECT_THAT(transform.InverseTransformPoint(transform.TransformPoint({3, 4, 5})), Near(Vector3(3, 4, 5)));
}

TEST_F(TransformTest, SiblingOrderFindAndRoot) {
  SceneObject& root = CreateObject("Root");
  for (const char* name : {"A", "B", "C"}) CreateObject(name, root.transform());
  // Gives B a child, so that the path "B/Deep" has a second level to follow.
  CreateObject("Deep", *root.transform().Find("B"));
  Transform& a = root.transform().GetChild(0);
  // The reference stays with object A as it moves from index 0 to 2; it does not follow the slot.
  a.SetAsLastSibling();
  std::vector<std::string> order;
  for (int i = 0; i < root.transform().childCount(); ++i) order.push_back(root.transform().GetChild(i).name());
  EXPECT_THAT(order, ElementsAre("B", "C", "A"));
  EXPECT_EQ(a.GetSiblingIndex(), 2);
  Ref<Transform> deep = root.transform().Find("B/Deep");
  ASSERT_TRUE(deep);
  EXPECT_EQ(&deep->root(), &root.transform());
  EXPECT_FALSE(root.transform().Find("B/Missing"));
  EXPECT_THROW(root.transform().GetChild(3), std::out_of_range);
}

// Destroyed roots leave their scene's list and the others keep their order and read their new
// places, also after roots are moved among them.
TEST_F(TransformTest, RootsKeepTheirOrderAsOthersAreDestroyedAndMoved) {
  std::vector<SceneObject*> roots;
  for (const char* name : {"R0", "R1", "R2", "R3", "R4"}) roots.push_back(&CreateObject(name));
  auto names = [] {
    std::vector<std::string> order;
    for (const Ref<SceneObject>& root : SceneManager::GetActiveScene().GetRootGameObjects()) {
      order.push_back(root->name());
      // The name was just added, so size minus one is this root's position in the list, which its
      // own sibling index must match.
      EXPECT_EQ(root->transform().GetSiblingIndex(), static_cast<int>(order.size()) - 1) << root->name();
    }
    return order;
  };
  Destroy(*roots[1]);
  Destroy(*roots[3]);
  // The order is read after a step, once the two destroyed roots have left the list. Their
  // pointers in roots are not used again.
  runtime.Step();
  EXPECT_THAT(names(), ElementsAre("R0", "R2", "R4"));
  CreateObject("R5");
  roots[4]->transform().SetAsFirstSibling();
  EXPECT_THAT(names(), ElementsAre("R4", "R0", "R2", "R5"));
  Destroy(*roots[0]);
  runtime.Step();
  // R6 joins at the end, giving R4, R2, R5, R6, and moving it to index 1 pushes R2 and R5 back by
  // one.
  CreateObject("R6").transform().SetSiblingIndex(1);
  EXPECT_THAT(names(), ElementsAre("R4", "R6", "R2", "R5"));
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 4);
}

TEST_F(TransformTest, ParentingUnderItsOwnDescendantIsRefused) {
  Transform& parent = CreateObject("Parent").transform();
  Transform& child = CreateObject("Child", parent).transform();
  // Accepting this would close a loop in the tree. The call logs an error and leaves the parent a
  // root.
  parent.SetParent(child);
  EXPECT_FALSE(parent.parent());
  EXPECT_THAT(TakeErrors(), ElementsAre("Parent (SceneObject) cannot become a child of its own "
                                        "descendant Child (SceneObject)"));
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDisablesAndBackEnables) {
  SceneObject& hidden = CreateObject("Hidden");
  hidden.SetActive(false);
  SceneObject& mover = CreateObject("Mover");
  mover.AddComponent<Recorder>(journal, "m");
  mover.transform().SetParent(hidden.transform());
  mover.transform().SetParent(nullptr);
  // Awake appears once: moving in and out of an inactive parent repeats only the enable and
  // disable callbacks.
  EXPECT_THAT(Take(), ElementsAre("m.Awake", "m.OnEnable", "m.OnDisable", "m.OnEnable"));
}

}  // namespace
}  // namespace engine::testing
