/*
 * Runs timed buffs in frames of 0.125 s and checks when they tick, end and give their meters back.
 * The fixture registers a pool of meters, then records ticks and removals as text with a time in
 * milliseconds, so one comparison covers names, order and timing. A meter starts either by hand
 * through StartMeter or through the applyBuff event, which the display answers. The last tests
 * need no meter: they call Activate and Tick on buff objects and count how often these apply and
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "action/buff_data.h"
#include "action/buff_display.h"
#include "action/player_buff_meter.h"
#include "action/timed_buff.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "foundation/events/game_events.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/pooling/pool_manager.h"
#include "tests/support/engine_test.h"

namespace {

using KORVEX::ObjectPooling::GameObjectPool;
using KORVEX::ObjectPooling::PoolManager;
using SolvaneGames::Events::GameEvents;

std::shared_ptr<BuffData> Buff(BuffTypes type, int duration, const std::string& name = "Buff") {
  auto buff = std::make_shared<BuffData>();
  buff->name = name;
  buff->buffType = type;
  buff->duration = duration;
  buff->valuePerTick = 5;
  return buff;
}

class BuffMeterTest : public test_support::EngineTest {
 protected:
  BuffMeterTest() {
    runtime.SetFrameStep(0.125);
    meterTemplate = engine::CreateTemplate("BuffMeter", [](engine::SceneObject& root) {
      root.AddComponent<PlayerBuffMeter>().timeIndicator = root.AddComponent<engine::Image>();
    });
    // The pool gets its template while inactive and is active before the pool manager exists, so
    // it is complete when the manager starts. The step at the end of the constructor gives that
    // start its frame.
    engine::SceneObject& poolObject = engine::CreateObject("MeterPool");
    poolObject.SetActive(false);
    poolObject.AddComponent<GameObjectPool>()._gameObjectTemplate = meterTemplate;
    poolObject.SetActive(true);
    engine::CreateObject("PoolManager").AddComponent<PoolManager>();
    display = &engine::CreateObject("BuffDisplay").AddComponent<BuffDisplay>();
    GameEvents::Gameplay::applyBuffEffect.Add(
        [this](const std::shared_ptr<BuffData>& buff) { raised.push_back("tick " + buff->name + " " + Now()); });
    GameEvents::Gameplay::removeBuff.Add(
        [this](const std::shared_ptr<BuffData>& buff) { raised.push_back("remove " + buff->name + " " + Now()); });
    runtime.Step();
    // Taken after the first frame, so a meter started right away has its first tick at 0.
    start = engine::Time::time();
  }

  // Milliseconds since the fixture was made.
  std::string Now() const { return std::to_string(static_cast<int>((engine::Time::time() - start) * 1000.0f + 0.5f)); }

  // A meter from the pool under the display, started like a collected pick-up would start it.
  PlayerBuffMeter& StartMeter(const std::shared_ptr<BuffData>& buff) {
    // The buff is set before ApplyBuff is sent, because a meter without one ignores that message.
    // The first tick has already been raised when this returns.
    engine::Ref<engine::SceneObject> object = PoolManager::GetGameObjectFromPool(meterTemplate);
    object->transform().SetParent(display->transform());
    auto& meter = *object->GetComponent<PlayerBuffMeter>();
    meter.SetBuffData(buff);
    meter.Initialize();
    object->SendMessage("ApplyBuff");
    return meter;
  }

  engine::Ref<engine::SceneObject> meterTemplate;
  BuffDisplay* display = nullptr;
  std::vector<std::string> raised;
  float start = 0.0f;
};

TEST_F(BuffMeterTest, ATenSecondBuffTicksElevenTimesThenIsRemovedAndReleased) {
  PlayerBuffMeter& meter = StartMeter(Buff(BuffTypes::POWER, 10, "Power"));
  // At 10.125 s the removal is 0.125 s old, short of the 0.2 s delay. The next frame makes it 0.25
  // s and releases the meter.
  runtime.AdvanceSeconds(10.125);
  EXPECT_TRUE(meter.sceneObject().activeSelf());
  runtime.AdvanceSeconds(0.125);

  std::vector<std::string> expected;
  // Both ends are included: one tick at the start and one after each of the ten seconds.
  for (int second = 0; second <= 10; ++second) expected.push_back("tick Power " + std::to_string(1000 * second));
  expected.push_back("remove Power 10000");
  EXPECT_EQ(raised, expected);
  EXPECT_FALSE(meter.sceneObject().activeSelf()) << "released in the first frame 0.2 s after the removal";
  // A released meter is back in its resting state, with time -1, a full bar and no buff, so its
  // next use inherits nothing.
  EXPECT_EQ(meter.timeRemaining(), -1.0f);
  EXPECT_EQ(meter.timeIndicator->fillAmount(), 1.0f);
  EXPECT_FALSE(meter.buffData());
}

TEST_F(BuffMeterTest, ADuplicateRefreshesTheRunningMeterWithoutSummingAndDespawnsAtOnce) {
  // Both meters share this one asset. It is the same asset, not merely the same kind, that makes
  // the second a duplicate.
  const auto shield = Buff(BuffTypes::SHIELD, 5, "Shield");
  PlayerBuffMeter& first = StartMeter(shield);
  runtime.AdvanceSeconds(3.0);
  EXPECT_EQ(first.timeRemaining(), 2.0f);

  PlayerBuffMeter& second = StartMeter(shield);
  EXPECT_FALSE(second.sceneObject().activeSelf());
  EXPECT_EQ(first.timeRemaining(), 5.0f) << "the full duration, not 2 + 5";
  runtime.AdvanceSeconds(1.0);
  EXPECT_EQ(first.timeRemaining(), 4.0f) << "the next tick counts down from the refresh";
  runtime.AdvanceSeconds(4.0);
  EXPECT_EQ(raised.back(), "remove Shield 8000") << "5 s after the refresh at 3 s";
}

TEST_F(BuffMeterTest, TwoAssetsOfOneKindRunSideBySideAndHasBuffAnswersTheFirst) {
  // Two separate assets of one kind do not refresh each other. HasBuff searches by kind, so it
  // answers with the one started first, and with null for a kind that is not running.
  const auto small = Buff(BuffTypes::SPEED, 4, "Small");
  const auto large = Buff(BuffTypes::SPEED, 4, "Large");
  StartMeter(small);
  PlayerBuffMeter& second = StartMeter(large);
  runtime.Step();
  EXPECT_TRUE(second.sceneObject().activeSelf());
  EXPECT_EQ(display->HasBuff(BuffTypes::SPEED), small);
  EXPECT_FALSE(display->HasBuff(BuffTypes::SHIELD));
}

TEST_F(BuffMeterTest, TheBarSnapsWithinATenthAndFreezesWithTheTimeScale) {
  PlayerBuffMeter& meter = StartMeter(Buff(BuffTypes::HEALTH, 10));
  meter.lerpSpeed = 1;
  // Ticks at 0, 1 and 2 s leave 8 of 10 seconds. The bar therefore aims at 0.8, not 0.75: it
  // follows whole seconds.
  runtime.AdvanceSeconds(2.5);
  EXPECT_FLOAT_EQ(meter.timeIndicator->fillAmount(), 0.8f);
  // One frame at lerpSpeed 1 covers an eighth of the gap, from 0.75 to 0.75625. What remains is
  // under 0.1, so the bar takes the target value.
  meter.timeIndicator->SetFillAmount(0.75f);
  runtime.Step();
  EXPECT_FLOAT_EQ(meter.timeIndicator->fillAmount(), 0.8f) << "an eighth of the way is within 0.1: snapped";

  // The gap to 0.8 is now 0.5, too wide to snap, so a bar that moved at all would show it.
  meter.timeIndicator->SetFillAmount(0.3f);
  engine::Time::SetTimeScale(0.0f);
  runtime.AdvanceSeconds(3.0);
  EXPECT_FLOAT_EQ(meter.timeIndicator->fillAmount(), 0.3f);
  EXPECT_EQ(std::count_if(raised.begin(), raised.end(), [](const std::string& r) { return r.starts_with("tick"); }), 3)
      << "no ticks while the time scale is 0";
}

TEST_F(BuffMeterTest, ABuffOfNoDurationTicksOnceAndItsBarGoesToZero) {
  PlayerBuffMeter& meter = StartMeter(Buff(BuffTypes::CURRENCY, 0, "Coin"));
  // The tick and the removal are both raised before a frame runs; the bar needs one to follow.
  EXPECT_EQ(raised, (std::vector<std::string>{"tick Coin 0", "remove Coin 0"}));
  runtime.Step();
  EXPECT_EQ(meter.timeIndicator->fillAmount(), 0.0f);
}

TEST_F(BuffMeterTest, AMeterWithoutBuffIgnoresApplyBuffAndDespawnsOnItsNextFrame) {
  engine::Ref<engine::SceneObject> object = PoolManager::GetGameObjectFromPool(meterTemplate);
  object->SendMessage("ApplyBuff");
  EXPECT_TRUE(raised.empty());
  runtime.Step();
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(BuffMeterTest, AnAppliedBuffStartsItsMeterFromThePoolInTheDisplaysGridAndAnotherRefreshesIt) {
  display->buffGrid = engine::CreateObject("Grid", display->transform()).transform();
  const auto shield = Buff(BuffTypes::SHIELD, 6, "Shield");
  shield->buffMeterPrefab = meterTemplate;
  GameEvents::Gameplay::applyBuff.Raise(shield);
  // Asks the grid again at each use, because the meters under it change as buffs are applied.
  const auto meters = [&] { return display->buffGrid->GetComponentsInChildren<PlayerBuffMeter>(); };
  ASSERT_EQ(meters().size(), 1u);
  EXPECT_EQ(meters()[0]->buffData(), shield);
  EXPECT_EQ(raised, (std::vector<std::string>{"tick Shield 0"}));
  runtime.AdvanceSeconds(2.0);
  GameEvents::Gameplay::applyBuff.Raise(shield);
  ASSERT_EQ(meters().size(), 1u) << "the second meter went back to the pool";
  EXPECT_EQ(meters()[0]->timeRemaining(), 6.0f);
  EXPECT_EQ(display->HasBuff(BuffTypes::SHIELD), shield);

  GameEvents::Gameplay::applyBuff.Raise(Buff(BuffTypes::POWER, 6, "Meterless"));
  EXPECT_EQ(meters().size(), 1u) << "a buff without a meter shows none";
}

class TimedBuffTest : public test_support::EngineTest {};

// Counts calls in place of a real effect, so a test can tell an activation that applied the effect
// from one that did not.
class CountingBuff : public TimedBuff {
 public:
  using TimedBuff::TimedBuff;
  int applied = 0;
  int ended = 0;
  void End() override { ++ended; }

 protected:
  void ApplyEffect() override { ++applied; }
};

TEST_F(TimedBuffTest, ActivationsStackOnlyWhereTheAssetSays) {
  struct Case {
    const char* label;
    bool durationStacked, effectStacked;
    int applied, stacks;
    float duration;
  };
  const Case cases[] = {
      {"no stacking", false, false, 1, 1, 4.0f},
      {"duration stacks", true, false, 1, 1, 8.0f},
      {"effect stacks", false, true, 2, 2, 4.0f},
  };
  // Two activations of a 4 s buff: a stacked duration gives 8 s with one application, a stacked
  // effect gives two applications within 4 s.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto asset = std::make_shared<SpeedBuff>();
    asset->Duration = 4.0f;
    asset->IsDurationStacked = c.durationStacked;
    asset->IsEffectStacked = c.effectStacked;
    CountingBuff buff(asset, engine::Ref<engine::SceneObject>());
    buff.Activate();
    buff.Activate();
    EXPECT_EQ(buff.applied, c.applied);
    EXPECT_EQ(buff.EffectStacks, c.stacks);
    EXPECT_EQ(buff.Duration, c.duration);
  }
}

TEST_F(TimedBuffTest, ATickPastTheEndEndsTheBuffEveryTime) {
  auto asset = std::make_shared<SpeedBuff>();
  asset->Duration = 1.0f;
  std::unique_ptr<TimedBuff> speed = asset->InitializeBuff({});
  speed->Activate();
  speed->Tick(0.5f);
  EXPECT_FALSE(speed->IsFinished);
  // 1 - 0.5 - 0.5 is exactly 0, and reaching 0 already counts as finished.
  speed->Tick(0.5f);
  EXPECT_TRUE(speed->IsFinished);
  EXPECT_EQ(speed->EffectStacks, 0) << "the speed buff's end clears its stacks";

  CountingBuff counting(asset, engine::Ref<engine::SceneObject>());
  counting.Activate();
  counting.Tick(2.0f);
  // Nothing remembers that the end was handled, so a further tick calls End again. Code that ticks
  // a buff has to stop at IsFinished if it wants a single End.
  counting.Tick(1.0f);
  EXPECT_EQ(counting.ended, 2);
}

}  // namespace
