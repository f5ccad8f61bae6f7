/*
 * Checks two meters that follow the player's health: one moves an image's fill and writes a
 * percentage, the other colours an image from a gradient. The fixture makes both before any actor
 * exists; StartPlayer then adds the actor and returns the character whose health the tests change.
 * The fill glides over several frames while the colour jumps at once.
 */
#include <gmock/gmock.h>

#include <memory>

#include "action/actor_character_data.h"
#include "action/hud/health_meter_fade.h"
#include "action/hud/health_meter_fill.h"
#include "action/hud/player_health.h"
#include "engine/math/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/game/managers/game_manager_fixture.h"

namespace game_test {
namespace {

using KORVEX::Actors::ActorCharacterData;

// The meters come up with the HUD, before the player's actor exists; frames of 1/60 s.
class HealthMeterTest : public GameSceneTest {
 protected:
  HealthMeterTest() {
    runtime.SetFrameStep(1.0 / 60.0);
    engine::CreateObject("_PlayerManagers").AddComponent<PlayerManager>();
    fill = &Create<HealthMeterFill>("HealthBar", [](HealthMeterFill& meter) {
      meter.sceneObject().AddComponent<engine::Image>().SetFillAmount(0.5f);
      meter.valueText = engine::CreateObject("Value").AddComponent<engine::RichTextLabel>();
    });
    fade = &Create<HealthMeterFade>("HealthColour", [](HealthMeterFade& meter) {
      // Blue is not on the red to green gradient, so an image the meter has not touched yet can be
      // recognised.
      meter.sceneObject().AddComponent<engine::Image>().color = engine::Color::Blue();
      meter.fadeGradient.SetKeys({{engine::Color::Red(), 0.0f}, {engine::Color::Green(), 1.0f}}, {{1.0f, 0.0f}});
    });
  }

  // The player's actor, whose character is copied from its definition when it starts.
  std::shared_ptr<ActorCharacterData> StartPlayer(float health, float maxHealth) {
    auto definition = std::make_shared<ActorCharacterData>();
    definition->health = health;
    definition->maxHealth = maxHealth;
    QuarnActor& actor = Create<QuarnActor>("Player", [&](QuarnActor& a) {
      a.actorType = ActorType::PlayerCharacter;
      a.characterDefinition = definition;
    });
    // The actor starts during this frame, so the copy can be returned only afterwards. Later
    // changes must go to that copy, not to the definition.
    runtime.Step();
    return actor.character;
  }

  HealthMeterFill* fill = nullptr;
  HealthMeterFade* fade = nullptr;
};

TEST_F(HealthMeterTest, MetersMadeBeforeTheActorWaitForItThenFollowItsHealth) {
  runtime.StepFrames(3);
  EXPECT_EQ(fill->image->fillAmount(), 0.5f) << "no character yet: the image is left as it is";
  EXPECT_EQ(fade->image->color, engine::Color::Blue());
  EXPECT_EQ(fill->valueText->text, "");

  const std::shared_ptr<ActorCharacterData> character = StartPlayer(37.0f, 100.0f);
  ASSERT_TRUE(character);
  runtime.AdvanceSeconds(3.0);
  EXPECT_NEAR(fill->image->fillAmount(), 0.37f, 0.001f);
  EXPECT_EQ(fill->valueText->text, "37%");
  // At 37 of 100 the gradient is 0.37 of the way from red to green, which leaves 1 - 0.37 = 0.63
  // of the red.
  EXPECT_NEAR(fade->image->color.r, 0.63f, 0.001f);

  character->health = 100.0f;
  runtime.Step();
  EXPECT_GT(fill->image->fillAmount(), 0.37f);
  // One frame may cover less than 0.13 of the 0.63 still to go, so a fill that jumped straight to
  // 1 would fail here.
  EXPECT_LT(fill->image->fillAmount(), 0.5f) << "the fill moves toward the health over several frames";
  EXPECT_EQ(fade->image->color, engine::Color::Green()) << "the colour follows at once";
}

TEST_F(HealthMeterTest, AMaximumOfZeroOrLessGivesAnEmptyMeter) {
  // Dividing 50 by a maximum of 0 would give infinity; the meter must show the empty end instead,
  // 0% and pure red.
  StartPlayer(50.0f, 0.0f);
  runtime.AdvanceSeconds(3.0);
  EXPECT_NEAR(fill->image->fillAmount(), 0.0f, 0.001f);
  EXPECT_EQ(fill->valueText->text, "0%");
  EXPECT_EQ(fade->image->color, engine::Color::Red());

  // A maximum of -10 must give 0 and not -5. The last row, 50 / 200 = 0.25, shows that an ordinary
  // maximum is still divided.
  const std::pair<float, float> maxima[] = {{0.0f, 0.0f}, {-10.0f, 0.0f}, {200.0f, 0.25f}};
  for (const auto& [maxHealth, fraction] : maxima) {
    ActorCharacterData character;
    character.health = 50.0f;
    character.maxHealth = maxHealth;
    EXPECT_EQ(HealthFraction(character), fraction) << maxHealth;
  }
}

}  // namespace
}  // namespace game_test
