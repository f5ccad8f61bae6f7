/*
 * Steps a stat meter through frames and checks its text, its fill amount and whether its canvas
 * shows, with an actor or the player profile as the source. The fixture builds the managers and
 * the profile first; a test then creates actors and a meter, runs frames and reads the label and
 * fill that CreateMeter left in the fixture. Values change between frames, so a frame has to run
 * before the label or the fill is read. The text rules alone are checked by calling StatMeterText
 * directly, with no frame at all.
 */
#include "action/actors/character_stat_meter.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/fx/camera.h"
#include "engine/ui/canvas.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/action/actors/actor_fixture.h"

namespace {

using KORVEX::Actors::CharacterStatMeter;
using Stats = CharacterStatMeter::CharacterStats;

class CharacterStatMeterTest : public action_testing::ActorTest {
 protected:
  // The expected fill amounts are worked out for this step of 0.1 s. The manager refers to the
  // same profile object that tests change through the pointer.
  CharacterStatMeterTest() {
    runtime.SetFrameStep(0.1);
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    managers.AddComponent<SolvaneGames::Managers::PlayerManager>().playerInfo = *profile;
  }

  // A meter with a text label and a fill image starting empty, under a canvas of its own.
  CharacterStatMeter& CreateMeter(Stats stat, engine::Transform* parent = nullptr) {
    // With a parent given, the canvas hangs below it and the meter below the canvas, so the parent
    // is two levels above the meter.
    engine::SceneObject& canvasObject =
        parent ? engine::CreateObject("MeterCanvas", *parent) : engine::CreateObject("MeterCanvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::SceneObject& object = engine::CreateObject("Meter", canvasObject.transform());
    // Kept inactive until the fields are set, so the meter first becomes active with its source,
    // label and fill in place.
    object.SetActive(false);
    label = &object.AddComponent<engine::RichTextLabel>();
    fill = &object.AddComponent<engine::Image>();
    fill->SetFillAmount(0.0f);
    auto& meter = object.AddComponent<CharacterStatMeter>();
    meter.sourceStat = stat;
    meter.textFieldType = CharacterStatMeter::TextFieldType::RichText;
    meter.richTextField = *label;
    meter.progressMeterType = CharacterStatMeter::ProgressMeterType::Image;
    meter.progressMeterImage = *fill;
    object.SetActive(true);
    return meter;
  }

  SolvaneGames::PlayerInfo* profile = nullptr;
  engine::RichTextLabel* label = nullptr;
  engine::Image* fill = nullptr;
};

TEST_F(CharacterStatMeterTest, AHurtActorsHealthShowsPercentAndPairWhileTheFillMovesAtItsSpeed) {
  QuarnActor& orc = CreateActor("Orc", QuarnActor::ActorType::NPC, Definition("Orc", 50));
  CharacterStatMeter& meter = CreateMeter(Stats::Health);
  meter.SetActor(orc);
  runtime.Step();
  // Lowered only after a frame with the actor set, then the fill goes back to 0 so the steps below
  // start from a known point.
  orc.character->health = 37;
  fill->SetFillAmount(0.0f);

  runtime.Step();
  EXPECT_EQ(label->text, "74% (37/50)");
  EXPECT_NEAR(fill->fillAmount(), 0.314f, 0.001f) << "3.14 per second at 0.1 s a frame";
  // At 0.314 a frame the fill reaches 0.628, which leaves 0.112 to the target of 37/50 = 0.74.
  // That is less than one step, so the next frame lands on 0.74 itself instead of overshooting to
  // 0.942.
  runtime.Step();
  EXPECT_NEAR(fill->fillAmount(), 0.628f, 0.001f);
  runtime.Step();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.74f) << "reached exactly once closer than a step";

  meter.useTwoLines = true;
  runtime.Step();
  EXPECT_EQ(label->text, "74%\n\r(37/50)");
}

TEST_F(CharacterStatMeterTest, TextFollowsTheDisplayFlags) {
  struct Case {
    const char* label;
    bool percentage, value, pair;
    const char* text;
  };
  // In the first row the value flag is on as well, yet only the percentage shows: a value without
  // its maximum appears only when the percentage is off.
  const Case cases[] = {
      {"percentage only", true, true, false, "50%"},
      {"pair only", false, true, true, "1,200/2,400"},
      {"value only", false, true, false, "1,200"},
      {"nothing", false, false, false, ""},
  };
  CharacterStatMeter& meter = CreateMeter(Stats::Health);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    meter.displayPercentage = c.percentage;
    meter.displayValue = c.value;
    meter.displayMinMaxValues = c.pair;
    EXPECT_EQ(KORVEX::Actors::StatMeterText(meter, 1200, 2400, 0.5f), c.text);
  }
}

TEST_F(CharacterStatMeterTest, AKillsMeterReadsTheProfileWithRatioOneOrZeroAtNoKills) {
  QuarnActor& hero = CreateActor("Hero", QuarnActor::ActorType::NPC, Definition("Hero"));
  CharacterStatMeter& meter = CreateMeter(Stats::Kills);
  // At 10 per second one frame can move the fill by 1, its whole range, so the animation does not
  // delay the checks.
  meter.meterAnimationSpeed = 10;
  meter.SetActor(hero);
  runtime.StepFrames(2);
  EXPECT_EQ(label->text, "0% (0/0)");
  EXPECT_EQ(fill->fillAmount(), 0.0f);

  // The kill count serves as both value and maximum, so any count above zero gives a full meter;
  // with no kills the ratio is 0.
  profile->enemyKills = 1234;
  runtime.StepFrames(2);
  EXPECT_EQ(label->text, "100% (1,234/1,234)");
  EXPECT_EQ(fill->fillAmount(), 1.0f);

  meter.useQuarnActor = false;
  profile->enemyKills = 3;
  runtime.Step();
  EXPECT_EQ(label->text, "100% (3/3)") << "the profile is the source without an actor too";
}

TEST_F(CharacterStatMeterTest, AMeterWithoutActorShowsNothingAndRetriesUntilThePlayerIsTagged) {
  CharacterStatMeter& meter = CreateMeter(Stats::Health);
  runtime.StepFrames(3);
  EXPECT_FALSE(meter.actor);
  EXPECT_EQ(label->text, "");
  EXPECT_FALSE(meter.canvas->enabled()) << "hidden until bound";

  // SetActor is not called here: the meter has to find this actor by its tag on a later frame.
  QuarnActor& hero = CreateActor("Hero", QuarnActor::ActorType::NPC, Definition("Hero", 40));
  hero.sceneObject().SetTag("Player");
  runtime.StepFrames(2);
  EXPECT_EQ(meter.actor.get(), &hero);
  EXPECT_EQ(label->text, "100% (40/40)");
}

TEST_F(CharacterStatMeterTest, TheMeterLooksOnItsOwnObjectItsParentsAndChildrenBeforeTheTag) {
  // A decoy that the tag lookup could find. The meter hangs below the carrier, so binding to the
  // carrier shows that the parents come first.
  QuarnActor& tagged = CreateActor("Tagged", QuarnActor::ActorType::NPC, Definition("Tagged"));
  tagged.sceneObject().SetTag("Player");
  QuarnActor& carrier = CreateActor("Carrier", QuarnActor::ActorType::NPC, Definition("Carrier"));
  CharacterStatMeter& meter = CreateMeter(Stats::Health, &carrier.transform());
  runtime.Step();
  EXPECT_EQ(meter.actor.get(), &carrier);
}

TEST_F(CharacterStatMeterTest, ADeadActorsWorldMeterFadesOutOnceAndAFadeRunningGoesOn) {
  engine::SceneObject& eye = engine::CreateObject("MainCamera");
  eye.SetTag("MainCamera");
  eye.AddComponent<engine::Camera>();
  QuarnActor& orc = CreateActor("Orc", QuarnActor::ActorType::NPC, Definition("Orc", 50));
  CharacterStatMeter& meter = CreateMeter(Stats::Health);
  meter.SetActor(orc);
  meter.fadeOutTime = 1.0f;
  // Falls from 1 to 0 over the same second as the fade-out time.
  meter.fadeOutCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  runtime.Step();
  orc.character->health = 20;
  runtime.Step();
  EXPECT_TRUE(meter.canvas->enabled()) << "a hurt living actor's meter shows";

  // The checks fall 0.5, 1.2 and 2.2 s after death, against a fade of 1 s: during it, just past
  // it, and long enough after it for a second fade to have shown.
  orc.readinessState = QuarnActor::ReadinessStates::Dead;
  runtime.AdvanceSeconds(0.5);
  EXPECT_TRUE(meter.canvas->enabled()) << "still fading: a new frame does not restart it";
  runtime.AdvanceSeconds(0.7);
  EXPECT_FALSE(meter.canvas->enabled());
  runtime.AdvanceSeconds(1.0);
  EXPECT_FALSE(meter.canvas->enabled()) << "one fade-out per death";
}

}  // namespace
