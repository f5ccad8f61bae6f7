/*
 * Checks how animator entries are applied to a skeletal animator. Each test builds entries, hands
 * them to the QuarnAnimator singly or as a list, and reads the parameters or state back from the
 * engine's animator on the same object. No frame is stepped in between, so what is read is the
 * direct effect of the call.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/math/random.h"
#include "tests/action/actors/arena_fixture.h"

namespace action_testing {
namespace {

using KORVEX::Actors::QuarnAnimator;
using Odds = KORVEX::Actors::AnimatorParameter::TriggerOdds;
using Types = KORVEX::Actors::AnimatorParameter::ParameterTypes;

// Takes only the controller from the arena fixture; the puppet has no hub and no arena is built.
class AnimatorListTest : public ArenaTest {
 protected:
  AnimatorListTest() {
    engine::SceneObject& object = engine::CreateObject("Puppet");
    skeleton = &object.AddComponent<engine::Animator>();
    skeleton->SetController(NpcController());
    animator = &object.AddComponent<QuarnAnimator>();
  }
  static AnimatorParameter Entry(Types type, const std::string& name, Odds odds = Odds::Always) {
    AnimatorParameter entry;
    entry.parameterType = type;
    entry.parameterName = name;
    entry.triggerOdds = odds;
    return entry;
  }
  // Each random entry writes a different value to the same parameter, so the value read back tells
  // which one was chosen.
  static AnimatorParameter Pace(float value) {
    AnimatorParameter entry = Entry(Types::Float, "Pace", Odds::Random);
    entry.floatValue = value;
    return entry;
  }

  engine::Animator* skeleton = nullptr;
  QuarnAnimator* animator = nullptr;
};

TEST_F(AnimatorListTest, EveryAlwaysEntryAndOneOfTheRandomOnesIsApplied) {
  AnimatorParameter angry = Entry(Types::Bool, "Angry");
  angry.stringValue = "TRUE";
  AnimatorParameter count = Entry(Types::Int, "Count");
  count.intValue = 7;
  const QuarnAnimator::ParameterList list{Pace(1), angry, Pace(2), count, Pace(3)};
  engine::Random::Seed(12);
  std::map<float, int> chosen;
  constexpr int kRuns = 900;
  for (int i = 0; i < kRuns; ++i) {
    // Reset in each run, so that a value left from the run before can't pass for a new one.
    skeleton->SetBool("Angry", false);
    skeleton->SetInt("Count", 0);
    skeleton->SetFloat("Pace", 0);
    animator->ProcessAnimatorParameterList(list, 0.335f);
    ASSERT_TRUE(skeleton->GetBool("Angry"));
    ASSERT_EQ(skeleton->GetInt("Count"), 7);
    ++chosen[skeleton->GetFloat("Pace")];
  }
  ASSERT_EQ(chosen.size(), 3u);
  for (const auto& [pace, times] : chosen) {
    // An even choice gives 900 / 3 = 300 each, and 900 / 15 = 60 is the tolerance, so 240 to 360
    // passes.
    EXPECT_NEAR(times, kRuns / 3, kRuns / 15) << "pace " << pace;
  }
}

TEST_F(AnimatorListTest, AnIntegerRangeExcludesItsUpperEnd) {
  AnimatorParameter range = Entry(Types::IntRange, "Count");
  range.intRange = {2, 5};
  std::set<int> drawn;
  // With three possible values, 200 draws make it practically certain that each turns up.
  for (int i = 0; i < 200; ++i) {
    animator->SetAnimationParameter(range, 0.0f, 0);
    drawn.insert(skeleton->GetInt("Count"));
  }
  EXPECT_EQ(drawn, (std::set<int>{2, 3, 4}));
}

TEST_F(AnimatorListTest, AStateEntryStartsAsFarIntoTheStateAsTheBlend) {
  animator->SetAnimationParameter(Entry(Types::State, "Attack"), 0.03f, 0);
  const engine::AnimatorStateInfo state = skeleton->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName("Attack"));
  EXPECT_FLOAT_EQ(state.normalizedTime, 0.03f);
  EXPECT_TRUE(animator->IsCurrentStateTag("Interact", 0));
}

TEST_F(AnimatorListTest, ABoolEntryThatIsNoBooleanChangesNothing) {
  // Starts as true because false is the default: text wrongly read as false would then show.
  skeleton->SetBool("Angry", true);
  AnimatorParameter angry = Entry(Types::Bool, "Angry");
  angry.stringValue = "yes";
  animator->SetAnimationParameter(angry, 0.0f, 0);
  EXPECT_TRUE(skeleton->GetBool("Angry"));
  EXPECT_EQ(animator->layerName, "Base Layer");
  EXPECT_FLOAT_EQ(animator->GetInteger("Count"), 0.0f);
}

}  // namespace
}  // namespace action_testing
