// The road from the main menu into the video poker and back: the menu's button loads the scene,
// a free-cursor round starts with it, hands are played for the game's balance, and the scene's
// menu button ends the round before the menu loads again.
#include <gtest/gtest.h>

#include <memory>

#include "casino/videopoker/game_screen.h"
#include "casino/videopoker/screen_manager.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "foundation/utils/scene_object_utils.h"
#include "game/managers/game_manager.h"
#include "game/managers/ui_manager.h"
#include "game/menus/main_menu.h"
#include "game/player_info.h"
#include "tests/content/login_road_fixture.h"

namespace content_test {
namespace {

using Game::Scripts::UI::ScreenManager;
using Game::Scripts::UI::Screens::GameScreen;

class VideoPokerRoadTest : public LoginRoadTest {
 protected:
  // Gives null while there is no screen manager, and also when the named screen is absent or of
  // another type, since the cast then yields null. That lets it serve as a wait condition while
  // the scene is still starting.
  static std::shared_ptr<GameScreen> Table() {
    ScreenManager* screens = ScreenManager::Instance();
    return screens ? std::dynamic_pointer_cast<GameScreen>(screens->GetScreen(GameScreen::kName)) : nullptr;
  }
  // Invokes the click event directly, so no pointer input is involved. The path can run through
  // children, as in "UI Buttons/Deal", and has to end at an object with a Button.
  static void PressIn(const engine::Ref<engine::SceneObject>& root, std::string_view path) {
    SceneObjectUtils::FindChildByName(root, path)->GetComponent<engine::Button>()->onClick.Invoke();
  }
};

TEST_F(VideoPokerRoadTest, TheMenusButtonLeadsToHandsForTheBalanceAndTheMenuButtonBack) {
  const engine::Ref<UserManager> login = LoginScreen();
  ASSERT_TRUE(login);
  Press(login->loginPanel, "GuestButton");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  runtime.Step();
  Press(engine::FindObjectOfType<MainMenu>()->sceneObject(), "VideoPokerButton");
  ASSERT_TRUE(Reaches(content::kVideoPokerScene));
  ASSERT_TRUE(StepUntil([] { return Table() != nullptr; }));
  EXPECT_EQ(engine::FindObjectOfType<SolvaneGames::Managers::GameManager>()->currentGameState(),
            GameState::RUNNING_WITH_CURSOR);
  // The free cursor must not pause the round: time still runs at full speed.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // The balance is read before the first press, so that it holds nothing of the hand yet.
  const int before = Player()->credits();
  const std::shared_ptr<GameScreen> table = Table();
  PressIn(table->Root(), "UI Buttons/Deal");
  // One button both deals and draws, so the second press waits until the table reports that it
  // would draw.
  ASSERT_TRUE(StepUntil([&] { return table->dealButtonState() == GameScreen::DealButtonState::DRAW; }));
  PressIn(table->Root(), "UI Buttons/Deal");
  ASSERT_TRUE(StepUntil([&] { return !table->cardsInPlay(); }));
  // The test does not fix the outcome, so it reads the payout from the screen: an empty text
  // counts as 0, otherwise the number starts after the first five characters. A payout of 100 has
  // to leave the balance 50 above where it began, and no payout 50 below.
  const std::string win =
      SceneObjectUtils::FindChildByName(table->Root(), "Win Text")->GetComponent<engine::Text>()->text;
  const int paid = win.empty() ? 0 : std::stoi(win.substr(5));
  EXPECT_EQ(Player()->credits(), before - 50 + paid);
  EXPECT_EQ(SceneObjectUtils::FindChildByName(table->Root(), "Player Credits")->GetComponent<engine::Text>()->text,
            "CREDITS: " + std::to_string(Player()->credits()));

  Press(SceneObjectUtils::FindGameObject("VideoPokerUI"), "MainMenuButton");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  // This state is static and can be read after the table's scene is gone, so it shows that the
  // round itself was ended.
  EXPECT_EQ(SolvaneGames::Managers::UIManager::currentGameState.get(), GameState::PREGAME);
  EXPECT_EQ(ScreenManager::Instance(), nullptr) << "the core went with its scene";
}

}  // namespace
}  // namespace content_test
