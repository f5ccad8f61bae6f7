/*
 * Makes component constructors throw during an add and during a copy, then checks that the object
 * being built for is forgotten. A component takes its owner from the call that constructs it, so
 * an owner left behind would be picked up by the next one made.
 */
#include <functional>
#include <utility>

#include "tests/engine/core/core_test.h"

namespace engine::testing {
namespace {

class Fragile : public Behaviour {
  ENGINE_COMPONENT(Fragile)

 public:
  explicit Fragile(bool fails) {
    if (fails) throw std::runtime_error("not made");
  }
  Fragile(const Fragile& other) : Behaviour(other) { throw std::runtime_error("not copied"); }
};

using ConstructionOwnerTest = CoreTest;

TEST_F(ConstructionOwnerTest, AComponentThatFailsToConstructLeavesNoOwnerBehind) {
  SceneObject& holder = CreateObject("Holder");
  // This one succeeds, so that instantiating the holder has something to copy and reaches the
  // throwing copy constructor.
  holder.AddComponent<Fragile>(false);
  const std::vector<std::pair<const char*, std::function<void()>>> failures{
      {"added", [&] { holder.AddComponent<Fragile>(true); }},
      {"copied", [&] { Instantiate(holder); }},
  };
  for (const auto& [label, fail] : failures) {
    SCOPED_TRACE(label);
    EXPECT_THROW(fail(), std::runtime_error);
    // With no owner waiting, construction throws a logic error; a leftover owner would let it
    // succeed.
    EXPECT_THROW(Fragile(false), std::logic_error) << "a component made outside AddComponent has no owner";
  }
  EXPECT_EQ(holder.GetComponents<Fragile>().size(), 1u);
  EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace engine::testing
