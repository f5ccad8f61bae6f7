/*
 * Checks how scene objects and their components are referenced, searched, tagged, put on layers
 * and copied. The fixture builds one small tree with a labelled component on each object, and
 * searches are judged by the sequence of labels they return. One leaf is inactive, so the same
 * search gives a different list with and without the flag that includes inactive objects.
 * Destruction takes effect in a runtime step, so a test must step before it expects a reference to
 * be absent.
 */
#include <set>

#include "tests/engine/core/core_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Marker : public Behaviour {
  ENGINE_COMPONENT(Marker)

 public:
  explicit Marker(std::string label = "") : label(std::move(label)) {}
  std::string label;
};

class SpecialMarker : public Marker {
  ENGINE_COMPONENT(SpecialMarker)

 public:
  using Marker::Marker;
};

// Reading through an absent reference throws, so a missing marker fails the test instead of
// showing up as an empty label.
std::vector<std::string> Labels(const std::vector<Ref<Marker>>& markers) {
  std::vector<std::string> labels;
  for (const Ref<Marker>& marker : markers) labels.push_back(marker->label);
  return labels;
}

class ObjectTest : public CoreTest {
 protected:
  // root(r) -> a(a) -> a1(a1, inactive); root -> b(b, special)
  void SetUp() override {
    root.AddComponent<Marker>("r");
    a.AddComponent<Marker>("a");
    a1.AddComponent<Marker>("a1");
    b.AddComponent<SpecialMarker>("b");
    a1.SetActive(false);
  }
  // Members are initialised in declaration order after the base class, so a parent must stand
  // above the objects that take its transform.
  SceneObject& root = CreateObject("Root");
  SceneObject& a = CreateObject("A", root.transform());
  SceneObject& a1 = CreateObject("A1", a.transform());
  SceneObject& b = CreateObject("B", root.transform());
};

TEST_F(ObjectTest, AnAbsentRefThrowsMissingReferenceAndEqualsEveryOtherAbsentRef) {
  Ref<Marker> never;
  Ref<Marker> destroyed = root.GetComponent<Marker>();
  // The reference still holds after this call and turns absent during the step, when the object
  // really goes.
  Destroy(root);
  EXPECT_TRUE(destroyed);
  runtime.Step();
  EXPECT_FALSE(destroyed);
  EXPECT_TRUE(destroyed == never);
  EXPECT_TRUE(destroyed == nullptr);
  EXPECT_THROW(destroyed->label.size(), MissingReference);
  EXPECT_THROW(*never, MissingReference);
}

using RefLifetimeTest = CoreTest;

TEST_F(RefLifetimeTest, RefsFromAnEarlierRuntimeStayAbsent) {
  Ref<SceneObject> old(CreateObject("Old"));
  RestartRuntime();
  Ref<SceneObject> fresh(CreateObject("Fresh"));
  EXPECT_FALSE(old);
  EXPECT_TRUE(fresh);
}

TEST_F(ObjectTest, InstanceIdsAreUniqueAndNonZero) {
  std::set<int> ids;
  // The list type is spelled out because pointers of different types would not deduce to Object*.
  // Four scene objects, one transform and one component give the six ids.
  for (Object* object :
       std::initializer_list<Object*>{&root, &a, &a1, &b, &root.transform(), root.GetComponent<Marker>().get()}) {
    EXPECT_NE(object->GetInstanceID(), 0);
    ids.insert(object->GetInstanceID());
  }
  EXPECT_EQ(ids.size(), 6u);
}

TEST_F(ObjectTest, ChildrenAndParentLookUpsFollowHierarchyOrder) {
  EXPECT_THAT(Labels(root.GetComponentsInChildren<Marker>()), ElementsAre("r", "a", "b"));
  // The order is depth first: a1 comes after its parent a and before b, the sibling of a.
  EXPECT_THAT(Labels(root.GetComponentsInChildren<Marker>(true)), ElementsAre("r", "a", "a1", "b"));
  EXPECT_EQ(a.GetComponentInChildren<SpecialMarker>(), Ref<SpecialMarker>());
  EXPECT_EQ(root.GetComponentInChildren<SpecialMarker>()->label, "b");
  EXPECT_THAT(Labels(a1.GetComponentsInParent<Marker>(true)), ElementsAre("a1", "a", "r"));
  EXPECT_EQ(a1.GetComponentInParent<Marker>()->label, "a") << "the inactive object itself is skipped";
  Ref<SpecialMarker> special;
  EXPECT_TRUE(b.TryGetComponent(special));
  EXPECT_FALSE(a.TryGetComponent(special));
}

TEST_F(ObjectTest, FindsSeeActiveObjectsUnlessAskedForInactiveOnes) {
  EXPECT_THAT(Labels(FindObjectsOfType<Marker>()), ElementsAre("r", "a", "b"));
  EXPECT_THAT(Labels(FindObjectsOfType<Marker>(true)), ElementsAre("r", "a", "a1", "b"));
  EXPECT_EQ(FindObjectOfType<SpecialMarker>()->label, "b");
  EXPECT_EQ(Find("A"), Ref<SceneObject>(a));
  // A path is followed from parent to child, and a leading slash anchors it at the roots, so "/A"
  // finds nothing because A lies under Root.
  EXPECT_EQ(Find("Root/B"), Ref<SceneObject>(b));
  EXPECT_EQ(Find("/Root/A"), Ref<SceneObject>(a));
  EXPECT_FALSE(Find("/A"));
  EXPECT_FALSE(Find("A1")) << "inactive";
  Ref<SceneObject> source = CreateTemplate("Marked", [](SceneObject& root) { root.AddComponent<Marker>("t"); });
  ASSERT_TRUE(source->GetComponent<Marker>());
  EXPECT_THAT(Labels(FindObjectsOfType<Marker>(true)), ElementsAre("r", "a", "a1", "b")) << "templates are not found";
}

TEST_F(ObjectTest, TagsMustBeDefinedAndFindWithTagSeesActiveObjects) {
  b.SetTag("Player");
  // a1 precedes b in the hierarchy, so finding b shows that the inactive object was passed over
  // and did not merely come later.
  a1.SetTag("Player");
  EXPECT_EQ(FindWithTag("Player"), Ref<SceneObject>(b));
  // An undefined tag is logged as an error and leaves the old tag in place. The same call after
  // Tags::Add logs nothing, hence the single error below.
  a.SetTag("Creature");
  EXPECT_EQ(a.tag(), "Untagged");
  Tags::Add("Creature");
  a.SetTag("Creature");
  EXPECT_TRUE(a.CompareTag("Creature"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Tag: Creature is not defined."));
}

TEST_F(ObjectTest, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UIControl"), -1);
  LayerMask::SetLayerName(8, "UIControl");
  // An unknown name adds no bit, so the mask is 256 | 4 = 260.
  EXPECT_EQ(LayerMask::GetMask({"UIControl", "Ignore Raycast", "Nothing"}), (1 << 8) | (1 << 2));
  EXPECT_EQ(LayerMask::LayerToName(8), "UIControl");
}

TEST_F(ObjectTest, InstantiatingALiveObjectCopiesItsStateAndPlacement) {
  root.transform().SetPosition({1, 2, 3});
  a.transform().SetLocalPosition({0, 1, 0});
  a.GetComponent<Marker>()->label = "changed";
  a.transform().GetChild(0).sceneObject().SetHiddenInHierarchy(true);
  SceneObject& copy = Instantiate(Ref<SceneObject>(a));
  EXPECT_FALSE(copy.hiddenInHierarchy());
  EXPECT_TRUE(copy.transform().GetChild(0).sceneObject().hiddenInHierarchy());
  EXPECT_EQ(copy.name(), "A (Clone)");
  EXPECT_FALSE(copy.transform().parent());
  // The copy has no parent but keeps the world position: (1, 2, 3) from root plus the local (0, 1,
  // 0) gives (1, 3, 3).
  EXPECT_THAT(copy.transform().position(), ::testing::Eq(Vector3(1, 3, 3)));
  EXPECT_THAT(Labels(copy.GetComponentsInChildren<Marker>(true)), ElementsAre("changed", "a1"));
  EXPECT_FALSE(copy.transform().GetChild(0).sceneObject().activeSelf());

  // The position is in world space even with a parent: a stands at (1, 3, 3), yet the copy is at
  // (5, 0, 0) and not at (6, 3, 3).
  SceneObject& placed = Instantiate(Ref<SceneObject>(b), Vector3(5, 0, 0), Quaternion(1, 0, 0, 0), a.transform());
  EXPECT_THAT(placed.transform().position(), ::testing::Eq(Vector3(5, 0, 0)));
  EXPECT_EQ(placed.transform().parent(), Ref<Transform>(a.transform()));
  // Instantiating a component copies its object and returns the matching component. With just a
  // parent given, the local position is kept, not the world one.
  Marker& marker = Instantiate(b.GetComponent<SpecialMarker>(), a.transform());
  EXPECT_TRUE(marker.IsExactly<SpecialMarker>());
  EXPECT_THAT(marker.transform().localPosition(), ::testing::Eq(b.transform().localPosition()));
}

}  // namespace
}  // namespace engine::testing
