/*
 * Drives a stat meter through frames of 0.25 s and checks the number it counts and the text it
 * shows. The fixture puts the player's stats on a managers object, a test sets one stat, and
 * CreateMeter then builds a meter and leaves its label in the shared label pointer.
 */
#include "action/actors/player_info_meter.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace {

using KORVEX::Actors::PlayerInfoMeter;

class PlayerInfoMeterTest : public test_support::EngineTest {
 protected:
  PlayerInfoMeterTest() {
    runtime.SetFrameStep(0.25);
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
  }

  // The object is inactive while its fields are filled in, so activation finds label, stat and
  // speed in place. A second call points label at the new meter's text and drops the earlier one.
  PlayerInfoMeter& CreateMeter(PlayerInfoMeter::PlayerInfoStats stat, float speed) {
    engine::SceneObject& canvas = engine::CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& object = engine::CreateObject("Meter", canvas.transform());
    object.SetActive(false);
    label = &object.AddComponent<engine::RichTextLabel>();
    auto& meter = object.AddComponent<PlayerInfoMeter>();
    meter.textFieldType = PlayerInfoMeter::TextFieldType::RichText;
    meter.richTextField = *label;
    meter.sourceStat = stat;
    meter.valueAnimationSpeed = speed;
    object.SetActive(true);
    return meter;
  }

  SolvaneGames::PlayerInfo* profile = nullptr;
  engine::RichTextLabel* label = nullptr;
};

TEST_F(PlayerInfoMeterTest, TheShownValueCountsTowardTheCounterAtItsSpeed) {
  profile->credits = 10000;
  auto& meter = CreateMeter(PlayerInfoMeter::PlayerInfoStats::Credits, 2500);
  // A frame adds 2500 * 0.25 = 625, so 8 frames give 5,000, 15 give 9,375 and the 16th reaches
  // 10,000.
  runtime.AdvanceSeconds(2.0);
  EXPECT_EQ(label->text, "5,000");
  runtime.AdvanceSeconds(1.75);
  EXPECT_LT(meter.currentValue, 10000);
  runtime.Step();
  EXPECT_EQ(label->text, "10,000") << "4 s for 10,000 credits";
}

TEST_F(PlayerInfoMeterTest, ASpeedOfZeroNeverMovesAndANegativeOneJumps) {
  profile->score = 1234.6f;
  auto& still = CreateMeter(PlayerInfoMeter::PlayerInfoStats::Score, 0);
  runtime.AdvanceSeconds(1.0);
  EXPECT_EQ(still.currentValue, 0);
  EXPECT_EQ(label->text, "0");
  CreateMeter(PlayerInfoMeter::PlayerInfoStats::Score, -1);
  runtime.Step();
  EXPECT_EQ(label->text, "1,235") << "the fractional score rounded by the format";
}

}  // namespace
