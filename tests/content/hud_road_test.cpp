// The credit widgets on the road: the main menu's balance label and insert-credits button, then
// the game scene's HUD with its balance readout, floating gains and system messages.
#include <gmock/gmock.h>

#include "action/health_spatter.h"
#include "action/hud/health_meter_fill.h"
#include "engine/core/scene_manager.h"
#include "engine/text/number_format.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/game_events.h"
#include "foundation/messages/message_events.h"
#include "foundation/messages/system_messages.h"
#include "game/hud/add_credits.h"
#include "game/hud/credits_monitor.h"
#include "game/hud/player_currency_display.h"
#include "game/managers/game_manager.h"
#include "game/menus/main_menu.h"
#include "tests/content/login_road_fixture.h"

namespace content_test {
namespace {

using KORVEX::Messages::MessageEvents;
using KORVEX::Messages::SystemMessages;

// Starts from the login screen as a guest, so the widgets are tested with a real signed-in
// player's credits.
class HudRoadTest : public LoginRoadTest {
 protected:
  // Returns nothing because the assertions used here need a void function.
  void GuestAtTheMenu() {
    const engine::Ref<UserManager> login = LoginScreen();
    ASSERT_TRUE(login);
    Press(login->loginPanel, "GuestButton");
    ASSERT_TRUE(Reaches(content::kMainMenuScene));
  }

  // Formats the player's current credits on each call, so the waits below compare a label with the
  // balance of that frame and not with an earlier one.
  static std::string Balance() { return engine::ToText(Player()->credits(), "N0"); }

  // The texts floating in the system message display's container.
  static std::vector<std::string> Floating() {
    std::vector<std::string> texts;
    const engine::Transform& container = engine::FindObjectOfType<SystemMessages>()->messageContainer->transform();
    for (int i = 0; i < container.childCount(); ++i) {
      const engine::SceneObject& shown = container.GetChild(i).sceneObject();
      // Inactive children are skipped: a text that has finished stays in the container but is no
      // longer shown.
      if (shown.activeSelf()) texts.push_back(shown.GetComponent<engine::RichTextLabel>()->text);
    }
    return texts;
  }
};

TEST_F(HudRoadTest, TheMenuShowsTheBalanceAndTheGameSceneFloatsGainsAndMessages) {
  GuestAtTheMenu();
  const engine::Ref<PlayerCurrencyDisplay> label = engine::FindObjectOfType<PlayerCurrencyDisplay>();
  ASSERT_TRUE(label);
  ASSERT_TRUE(StepUntil([&] { return label->currencyField->text == Balance(); }));
  const int before = Player()->credits();
  const engine::Ref<AddCredits> insert = engine::FindObjectOfType<AddCredits>();
  ASSERT_TRUE(insert);
  EXPECT_EQ(insert->buttonText->text, "Add $10");
  insert->GetComponent<engine::Button>()->onClick.Invoke();
  // The credits change within the click itself, while the label may take some frames to follow. A
  // balance of 10000 becomes 10010.
  EXPECT_EQ(Player()->credits(), before + 10);
  ASSERT_TRUE(StepUntil([&] { return label->currencyField->text == Balance(); }));

  engine::SceneManager::LoadScene(content::kGameScene);
  ASSERT_TRUE(Reaches(content::kGameScene));
  engine::FindObjectOfType<SolvaneGames::Managers::GameManager>()->Initialize();
  runtime.Step();
  const engine::Ref<CreditsMonitor> readout = engine::FindObjectOfType<CreditsMonitor>();
  ASSERT_TRUE(readout);
  EXPECT_EQ(readout->label->text, Balance());
  // Raised directly on the channel, so the floating text is tested without a win having to happen.
  // A gain of 250 is shown as "+250".
  SolvaneGames::Events::GameEvents::Player::playerCreditsIncrease.Raise(250);
  runtime.Step();
  EXPECT_THAT(Floating(), ::testing::ElementsAre("+250"));
  MessageEvents::newSystemMessage.Raise("Checkpoint", engine::Color::Red(), MessageEvents::DEFAULT_DURATION);
  // The gain must still be floating when the message appears, so two texts are expected. They are
  // listed in the container's order, which puts the message at index 1.
  ASSERT_TRUE(StepUntil([] { return Floating().size() == 2; }));
  EXPECT_EQ(Floating()[1], "Checkpoint");
  ASSERT_TRUE(StepUntil([] { return Floating().empty(); })) << "each goes back to its pool";

  const engine::Ref<SolvaneGames::HealthSpatter> spatter = engine::FindObjectOfType<SolvaneGames::HealthSpatter>();
  ASSERT_TRUE(spatter);
  ASSERT_TRUE(spatter->HealthValue);
  EXPECT_TRUE(spatter->HealthValue->sceneObject().GetComponent<HealthMeterFill>()) << "the spatter follows the bar";
  // The spatter's opacity is the reverse of the bar's fill: a bar at 0.75 gives 0.25, and a full
  // bar hides the spatter.
  EXPECT_FLOAT_EQ(spatter->SpatterImage->color.a, 1.0f - spatter->HealthValue->fillAmount());
}

}  // namespace
}  // namespace content_test
