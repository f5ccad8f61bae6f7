/*
 * Looks component types up by text and uses those names to add, find and test components. A type
 * can be found by its full dotted name or by its last part, with the dotted name either declared
 * in the macro or made from the namespaces. Types in an anonymous namespace must declare one to be
 * found. Registration keeps the first type to claim a dotted name and turns down later ones with
 * an error.
 */
#include "engine/core/component_types.h"

#include "engine/fx/light.h"
#include "tests/engine/core/core_test.h"

// Types outside an anonymous namespace are known by the names made from their namespaces.
namespace Alpha::Registry {
// Shares its short name with the type below, so that name is ambiguous while the dotted ones stay
// distinct.
class Twin : public engine::Behaviour {
  ENGINE_COMPONENT(Twin)
};
}  // namespace Alpha::Registry
namespace Beta::Registry {
class Twin : public engine::Behaviour {
  ENGINE_COMPONENT(Twin)
};
}  // namespace Beta::Registry

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Probe : public Behaviour {
  ENGINE_COMPONENT(Probe, "Testing.Registry.Probe")

 public:
  void Awake() override { ++awakes; }
  int awakes = 0;
};

// Inherits the Awake counter and gives the tests a type that must also answer to its base's name.
class SharpProbe : public Probe {
  ENGINE_COMPONENT(SharpProbe, "Testing.Registry.SharpProbe")
};

// Neither declares a dotted name: unknown by name, as a file's own types are.
class Nameless : public Behaviour {
  ENGINE_COMPONENT(Nameless)
};
// Declares nothing, so it stays out of the registry until a test tries to register it under
// Probe's name.
class Impostor : public Behaviour {
  ENGINE_COMPONENT(Impostor)
};

class ComponentTypesTest : public CoreTest {};

TEST_F(ComponentTypesTest, TypesAreFoundByDottedAndShortName) {
  // Lookup is exact, including case: "engine.light" finds nothing. The expected values are
  // addresses, so a name must lead to the very descriptor that Of returns, not to an equal copy.
  const struct {
    const char* name;
    const ComponentType* expected;
  } cases[] = {
      {"Light", &ComponentType::Of<Light>()},
      {"engine.Light", &ComponentType::Of<Light>()},
      {"engine.Transform", &ComponentType::Of<Transform>()},
      {"Testing.Registry.Probe", &ComponentType::Of<Probe>()},
      {"Probe", &ComponentType::Of<Probe>()},
      {"Beta.Registry.Twin", &ComponentType::Of<Beta::Registry::Twin>()},
      // A short name that several types share finds the first dotted name.
      {"Twin", &ComponentType::Of<Alpha::Registry::Twin>()},
      {"Nameless", nullptr},
      {"engine.testing.Nameless", nullptr},
      {"Lihgt", nullptr},
      {"engine.light", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(ComponentTypes::Find(c.name), c.expected) << c.name;
}

TEST_F(ComponentTypesTest, TheDottedNameReadsFromTheTypeAndFromAComponent) {
  SceneObject& object = CreateObject("Lamp");
  EXPECT_EQ(object.AddComponent<Light>().dottedName(), "engine.Light");
  EXPECT_EQ(object.AddComponent<SharpProbe>().dottedName(), "Testing.Registry.SharpProbe");
  EXPECT_EQ(ComponentType::Of<Alpha::Registry::Twin>().dottedName(), "Alpha.Registry.Twin");
  EXPECT_EQ(ComponentType::Of<Alpha::Registry::Twin>().kindName(), "Twin");
  // The type can report this name, yet a lookup by it finds nothing, so having a dotted name does
  // not mean being registered.
  EXPECT_EQ(ComponentType::Of<Nameless>().dottedName(), "engine.testing.Nameless");
}

TEST_F(ComponentTypesTest, ComponentsAreAddedFoundAndTestedByName) {
  SceneObject& object = CreateObject("Lamp");
  // A name gives no static type, so the result is a plain component reference that As has to
  // narrow before use.
  Ref<Component> light = object.AddComponent("engine.Light");
  ASSERT_TRUE(light.As<Light>());
  EXPECT_EQ(&light->sceneObject(), &object);

  // Its creation step has run, as with AddComponent<T>.
  Ref<Probe> probe = object.AddComponent("SharpProbe").As<Probe>();
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->awakes, 1);

  EXPECT_EQ(object.GetComponent("Light"), light);
  EXPECT_EQ(light->GetComponent("Testing.Registry.Probe"), probe);  // a derived type counts
  EXPECT_TRUE(probe->IsOfType("Probe"));
  EXPECT_TRUE(probe->IsOfType("SharpProbe"));
  EXPECT_FALSE(light->IsOfType("Probe"));
  // The name is known here but the object has no such component, which gives an empty reference
  // just as an unknown name does.
  EXPECT_FALSE(object.GetComponent("Twin"));
}

TEST_F(ComponentTypesTest, AnUnknownNameFindsNothingAndAddsNothingWithAnError) {
  SceneObject& object = CreateObject("Lamp");
  object.AddComponent<Light>();
  EXPECT_FALSE(object.AddComponent("Lihgt"));
  // This type is found, as its full name in the error shows, but creation by name is refused for
  // it. The short name given is resolved before the refusal.
  EXPECT_FALSE(object.AddComponent("Transform"));
  EXPECT_THAT(TakeErrors(), ElementsAre("AddComponent: no component type is named Lihgt",
                                        "AddComponent: the type engine.Transform cannot be made by name"));
  // The error carries the object it concerned, so a log reader can trace it back.
  EXPECT_EQ(log.lines().back().context, Ref<Object>(object));
  // The object's own transform and the light; neither failed call added anything.
  EXPECT_EQ(object.components().size(), 2u);
  EXPECT_FALSE(object.GetComponent("Lihgt"));
  EXPECT_FALSE(object.GetComponent<Light>()->IsOfType("Lihgt"));
}

TEST_F(ComponentTypesTest, TwoTypesDeclaringOneDottedNameIsAnErrorNamingBoth) {
  // Builds a description by hand with a name that is already taken, because declaring it in the
  // macro would raise the clash outside this test.
  const ComponentType impostor = detail::DescribeComponentType<Impostor>("Impostor", "Testing.Registry.Probe");
  EXPECT_FALSE(detail::RegisterComponentType(impostor));
  EXPECT_THAT(TakeErrors(), ElementsAre("The component types engine::testing::(anonymous namespace)::Probe and "
                                        "engine::testing::(anonymous namespace)::Impostor both declare the dotted "
                                        "name Testing.Registry.Probe; only the first is known by it"));
  EXPECT_EQ(ComponentTypes::Find("Testing.Registry.Probe"), &ComponentType::Of<Probe>());
  // A refused type is not known by its short name either.
  EXPECT_FALSE(ComponentTypes::Find("Impostor"));
}

}  // namespace
}  // namespace engine::testing
