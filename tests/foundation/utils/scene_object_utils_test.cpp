/*
 * Checks the lookup, creation and destruction helpers of SceneObjectUtils on a small live object
 * tree. The fixture builds the tree before a test body runs, and the lookups then search it by
 * bare name or by slash-separated path. The later tests go through engine-wide state: they
 * register templates and assets, destroy a copy or load a scene, and step the runtime before they
 * look at the outcome.
 */
#include "foundation/utils/scene_object_utils.h"

#include <memory>

#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

class SceneObjectUtilsTest : public FoundationTest {
 protected:
  // Panel/Layers/Top, Panel/Other (inactive).
  SceneObjectUtilsTest() {
    engine::SceneObject& panel = engine::CreateObject("Panel");
    engine::SceneObject& layers = Child(panel, "Layers");
    Child(layers, "Top");
    // Inactive on purpose: FindChildByName still finds this object, whereas FindGameObject does
    // not.
    Child(panel, "Other").SetActive(false);
    root = panel;
  }

  static engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& child = engine::CreateObject(name);
    child.transform().SetParent(parent.transform());
    return child;
  }
  // Turns a failed lookup into a plain value, so a table row can expect a miss and a mismatch
  // prints a name.
  static std::string NameOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->name() : "<none>";
  }

  engine::Ref<engine::SceneObject> root;
};

TEST_F(SceneObjectUtilsTest, ChildrenAreFoundByNameOrByPath) {
  struct Case {
    const char* path;
    const char* found;
  };
  // A bare name reaches direct children and no deeper: "Top" is a grandchild and needs
  // "Layers/Top". The object searched from is not a match for its own name, hence the miss for
  // "Panel".
  const Case cases[] = {{"Layers", "Layers"}, {"Top", "<none>"},         {"Layers/Top", "Top"},
                        {"Other", "Other"},   {"Layers/Nope", "<none>"}, {"Panel", "<none>"}};
  for (const Case& c : cases) {
    EXPECT_EQ(NameOf(SceneObjectUtils::FindChildByName(root, c.path)), c.found) << c.path;
  }
  EXPECT_FALSE(SceneObjectUtils::FindChildByName({}, "Layers"));
}

TEST_F(SceneObjectUtilsTest, TheHierarchyLookUpOnlyComparesTheObjectItself) {
  EXPECT_EQ(SceneObjectUtils::FindChildByNameInHierarchy(root, "Panel"), root);
  EXPECT_FALSE(SceneObjectUtils::FindChildByNameInHierarchy(root, "Layers")) << "children are not looked at";
  EXPECT_FALSE(SceneObjectUtils::FindChildByNameInHierarchy(root, "panel"));
  EXPECT_FALSE(SceneObjectUtils::FindChildByNameInHierarchy({}, ""));
}

TEST_F(SceneObjectUtilsTest, FindGameObjectSeesActiveObjectsByNameOrPath) {
  EXPECT_EQ(NameOf(SceneObjectUtils::FindGameObject("Panel")), "Panel");
  EXPECT_EQ(NameOf(SceneObjectUtils::FindGameObject("Panel/Layers/Top")), "Top");
  EXPECT_FALSE(SceneObjectUtils::FindGameObject("Other")) << "inactive";
}

TEST_F(SceneObjectUtilsTest, ObjectsAreCreatedFromResourcePathsOrTemplatesAndDestroyedAtTheEndOfTheFrame) {
  // The path finds the template, but the instance is named after the last segment: "Screens/Poker"
  // gives "Poker (Clone)". The position set here must reach that instance.
  engine::Resources::RegisterTemplate("Screens/Poker", [](engine::SceneObject& template_root) {
    template_root.transform().SetPosition({1, 2, 3});
  });
  const engine::Ref<engine::SceneObject> screen = SceneObjectUtils::CreateGameObject("Screens/Poker");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->name(), "Poker (Clone)");
  EXPECT_EQ(screen->transform().position(), engine::Vector3(1, 2, 3));
  EXPECT_FALSE(screen->transform().parent());
  EXPECT_FALSE(SceneObjectUtils::CreateGameObject("Screens/Missing")) << "nothing under the path";
  engine::Resources::RegisterAsset("Screens/Text", [] { return std::make_shared<engine::TextAsset>(); });
  EXPECT_FALSE(SceneObjectUtils::CreateGameObject("Screens/Text")) << "a resource that is no object template";

  const auto rotation = engine::Quaternion(glm::radians(engine::Vector3(0, 90, 0)));
  engine::SceneObject& copy = SceneObjectUtils::CreateGameObject(root, {4, 5, 6}, rotation);
  EXPECT_EQ(copy.transform().position(), engine::Vector3(4, 5, 6));
  EXPECT_TRUE(SceneObjectUtils::FindChildByName(copy, "Layers/Top"));

  // Taken before the destruction, so that it can show the object alive after the call and gone
  // after the step.
  engine::Ref<engine::SceneObject> doomed(copy);
  SceneObjectUtils::DestroyGameObject(doomed);
  EXPECT_TRUE(doomed) << "until the end of the frame";
  runtime.Step();
  EXPECT_FALSE(doomed);
}

TEST_F(SceneObjectUtilsTest, AComponentKeptAcrossLoadsKeepsItsObject) {
  engine::SceneManager::AddToBuildList("Next", [](engine::Scene&) {});
  // A component is passed, yet its whole object has to survive the load.
  SceneObjectUtils::SetDontDestroyOnLoad(root->transform());
  engine::SceneManager::LoadScene(0);
  runtime.Step();
  EXPECT_TRUE(root);
  EXPECT_EQ(root->scene().name(), "DontDestroyOnLoad");
}

}  // namespace
}  // namespace foundation_testing
