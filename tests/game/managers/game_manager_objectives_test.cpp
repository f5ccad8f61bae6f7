/*
 * Checks how a GameManager works through its objectives list frame by frame. Each
 * RecordedObjective writes its label and result into the fixture's vector when completed, so the
 * order and any repeats can be read after two steps.
 */
#include <memory>
#include <string>
#include <vector>

#include "foundation/timers/game_objective.h"
#include "tests/game/managers/game_manager_fixture.h"

namespace {

class RecordedObjective : public GameObjective {
 public:
  RecordedObjective(std::string label, std::vector<std::string>& completions)
      : label_(std::move(label)), completions_(completions) {}
  void ObjectiveComplete(bool success) override { completions_.push_back(label_ + (success ? " won" : " lost")); }

 private:
  std::string label_;
  // A reference to the fixture's vector, so no objective may be completed after the fixture is
  // gone.
  std::vector<std::string>& completions_;
};

class ObjectivesTest : public game_test::GameSceneTest {
 protected:
  std::shared_ptr<RecordedObjective> Objective(std::string label, bool complete, bool success) {
    auto objective = std::make_shared<RecordedObjective>(std::move(label), completions);
    objective->objectiveIsComplete = complete;
    objective->objectiveSuccess = success;
    return objective;
  }

  std::vector<std::string> completions;
};

TEST_F(ObjectivesTest, EachFrameCompletesFinishedObjectivesFromTheBackAndDropsThem) {
  auto first = Objective("first", true, true);
  auto pending = Objective("pending", false, false);
  auto last = Objective("last", true, false);
  auto& manager = Create<GameManager>("_GameManager", [&](GameManager& created) {
    // A null and an unfinished entry sit between two finished ones. Walking from the back
    // completes last, then first, and leaves the null and pending in their old order.
    created.objectives = {first, nullptr, pending, last};
  });

  manager.Initialize();
  EXPECT_EQ(first->owner, engine::Ref<GameManager>(manager));
  runtime.Step();
  // The second frame would add entries to completions if finished objectives stayed in the list.
  runtime.Step();

  EXPECT_EQ(completions, (std::vector<std::string>{"last lost", "first won"}));
  EXPECT_EQ(manager.objectives, (std::vector<std::shared_ptr<GameObjective>>{nullptr, pending}));
}

}  // namespace
