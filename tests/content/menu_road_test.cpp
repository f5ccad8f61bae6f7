// The road on from the main menu: the leaderboard, the settings, the betting panel and the game
// scene, over loopback HTTP.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "action/game_over_trigger.h"
#include "backend/drennic_manager.h"
#include "backend/social/drennic_platform.h"
#include "content/templates/game_templates.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/fx/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/settings/online_services.h"
#include "game/gameplay/game_difficulty.h"
#include "game/input/input_controller.h"
#include "game/managers/game_manager.h"
#include "game/menus/betting_dialog.h"
#include "game/menus/leaderboard_entry.h"
#include "game/menus/main_menu.h"
#include "game/player_info.h"
#include "tests/content/login_road_fixture.h"
#include "tools/peers/server/backend/backend_digest.h"

namespace content_test {
namespace {

// Adds to the login road a board with scores on it and a guest at the main menu.
class MenuRoadTest : public LoginRoadTest {
 protected:
  // Any error logged during a test fails it. Comparing with an empty list, rather than asking
  // whether the log is empty, prints the messages on failure.
  void TearDown() override { EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{}); }

  // Players who posted their scores on the game's board before this session.
  void SeedScores(const std::vector<std::pair<std::string, int>>& scores) {
    // A temporary client of its own talks to the backend before the game starts, since scores are
    // posted by signed-in players.
    engine::SceneObject& client = engine::CreateObject("_SeedingClient");
    client.AddComponent<Drennic::DrennicManager>(deployment.backend);
    ASSERT_TRUE(StepUntil([] { return Drennic::DrennicManager::isInitialized(); }));
    for (const auto& [name, score] : scores) {
      CreateAccount(name, "pass");
      // Both flags say only that an answer came, whatever its result. A refused sign-in or score
      // would show later as a missing row on the board.
      bool signedIn = false;
      Drennic::DrennicManager::platform()->Authenticate(name, "pass",
                                                        [&](bool, const std::string&) { signedIn = true; });
      ASSERT_TRUE(StepUntil([&] { return signedIn; }));
      bool posted = false;
      Drennic::DrennicManager::platform()->ReportScore(std::to_string(score), deployment.leaderboardId,
                                                       [&](bool) { posted = true; });
      ASSERT_TRUE(StepUntil([&] { return posted; }));
    }
    // LoginScreen waits for the same initialized state, so this client must be gone before the
    // game boots or that wait could end on the wrong one.
    engine::Destroy(client);
    runtime.Step();
  }

  // Returns an empty reference if the login screen did not come up. The extra step runs the menu's
  // first frame before the menu is looked up.
  engine::Ref<MainMenu> GuestAtTheMenu() {
    const engine::Ref<UserManager> login = LoginScreen();
    EXPECT_TRUE(login);
    if (!login) return {};
    Press(login->loginPanel, "GuestButton");
    EXPECT_TRUE(Reaches(content::kMainMenuScene));
    runtime.Step();
    return engine::FindObjectOfType<MainMenu>();
  }

  // Joins rank, name and score of each row in display order, as in "1 Ann 4,200". Before the board
  // has loaded, the container has no rows and the list is empty, so the function can be polled.
  // Each child must carry a LeaderboardEntry.
  static std::vector<std::string> RowTexts(const MainMenu& menu) {
    std::vector<std::string> rows;
    const engine::Transform& container = menu.leaderboardEntryContainer->transform();
    for (int i = 0; i < container.childCount(); ++i) {
      const auto entry = container.GetChild(i).sceneObject().GetComponent<SolvaneGames::LeaderboardEntry>();
      rows.push_back(entry->rankField->text + " " + entry->nameField->text + " " + entry->scoreField->text);
    }
    return rows;
  }

  // Within this class the name log means this capture, which is built after the LoginRoadTest
  // constructor has run.
  engine::LogCapture log;
};

TEST_F(MenuRoadTest, TheGuestSeesTheBoardBetsAndReachesTheGameScene) {
  SeedScores({{"Ann", 4200}, {"Ben", 1500}, {"Cid", 900}});
  const engine::Ref<MainMenu> menu = GuestAtTheMenu();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(KORVEX::Settings::OnlineServices::instance());

  menu->ShowLeaderboard(0);
  // The rows arrive over HTTP, so the test waits for their number first and compares their texts
  // afterwards.
  ASSERT_TRUE(StepUntil([&] { return RowTexts(*menu).size() == 3; }));
  EXPECT_EQ(RowTexts(*menu), (std::vector<std::string>{"1 Ann 4,200", "2 Ben 1,500", "3 Cid 900"}));
  EXPECT_FALSE(menu->leaderboardLoadingQue->activeSelf());

  menu->startButton->onClick.Invoke();
  const engine::Ref<BettingDialog> panel = engine::FindObjectOfType<BettingDialog>();
  ASSERT_TRUE(panel);
  // A guest's profile holds the default indices: the fourth bet and fifteen lines.
  EXPECT_EQ(SolvaneGames::Managers::PlayerManager::ActiveToggle(panel->betsToggleGroup), 3);
  // The index counts from zero, so 14 stands for fifteen lines, just as 3 above stands for the
  // fourth bet.
  EXPECT_EQ(panel->paylinesDropdown->value(), 14);
  runtime.Step();
  const engine::Ref<engine::Button> play =
      panel->sceneObject().transform().Find("PlayButton")->sceneObject().GetComponent<engine::Button>();
  // Checked on its own because the test calls the button's handler directly instead of clicking
  // it.
  ASSERT_TRUE(play->IsInteractable());
  play->onClick.Invoke();
  // Starting the game hands the panel's two choices to the player manager, which carries them into
  // the next scene.
  EXPECT_EQ(Player()->slotBetIndex, 3);
  EXPECT_EQ(Player()->paylinesIndex, 14);

  ASSERT_TRUE(Reaches(content::kGameScene));
  runtime.Step();
  EXPECT_TRUE(engine::Camera::main());
  EXPECT_TRUE(engine::FindObjectOfType<SolvaneGames::InputController>());
  EXPECT_TRUE(GameDifficulty::instance());
  const engine::Ref<GameOverTrigger> trigger = engine::FindObjectOfType<GameOverTrigger>();
  ASSERT_TRUE(trigger);
  EXPECT_TRUE(trigger->actionUIFadeout);
  EXPECT_FALSE(trigger->deathNoticeScreen->activeSelf());
  const engine::Ref<SolvaneGames::Managers::GameManager> game =
      engine::FindObjectOfType<SolvaneGames::Managers::GameManager>();
  // Called by the test itself, so that the camera can be compared right after it.
  game->Initialize();
  EXPECT_EQ(game->mainCamera, engine::Camera::main());
  // The bet stays with the persistent player manager.
  EXPECT_EQ(Player()->slotBetIndex, 3);
}

TEST_F(MenuRoadTest, TheSettingsPanelShowsTheDeviceSettingsAndStoresAChange) {
  // Stored before the game boots, so the profile finds it when it starts and the mixer already has
  // the level before the settings panel is opened.
  engine::Preferences::SetFloat("AUDIO_VOLUME_MUSIC", 0.5f);
  const engine::Ref<MainMenu> menu = GuestAtTheMenu();
  ASSERT_TRUE(menu);
  const engine::Ref<SolvaneGames::PlayerInfo> profile = Player()->playerInfo;
  ASSERT_TRUE(profile->audioMixer);
  float decibels = 0.0f;
  ASSERT_TRUE(profile->audioMixer->GetFloat("AUDIO_VOLUME_MUSIC", decibels));
  // A setting s gives 30 × log10(s) dB: log10(0.5) is about -0.301, which makes -9.03 dB.
  EXPECT_NEAR(decibels, -9.03f, 0.01f);

  engine::SceneObject& settings = menu->transform().Find("SettingsPanel")->sceneObject();
  settings.SetActive(true);
  // Looks the slider up by its object name directly below the panel; a wrong name would fail on
  // the dereference.
  const auto slider = [&](const char* name) {
    return settings.transform().Find(name)->sceneObject().GetComponent<engine::Slider>();
  };
  EXPECT_FLOAT_EQ(slider("MusicVolume")->value(), 0.5f);
  // Only the music volume was stored on the fresh device, so this slider and the two below show
  // default values.
  EXPECT_FLOAT_EQ(slider("MasterVolume")->value(), 1.0f);
  EXPECT_FLOAT_EQ(slider("AmbientVolume")->value(), 0.9f);
  EXPECT_FLOAT_EQ(slider("ViewDistance")->value(), 500.0f);
  EXPECT_EQ(slider("MusicVolume")->GetComponentInChildren<engine::RichTextLabel>()->text, "50%");

  // Moving the slider takes effect at once, without a confirm step: the preference and the mixer
  // both change. Full volume gives 30 × log10(1) = 0 dB.
  slider("MusicVolume")->SetValue(1.0f);
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("AUDIO_VOLUME_MUSIC"), 1.0f);
  ASSERT_TRUE(profile->audioMixer->GetFloat("AUDIO_VOLUME_MUSIC", decibels));
  EXPECT_FLOAT_EQ(decibels, 0.0f);
  settings.transform().Find("Music")->sceneObject().GetComponent<engine::Toggle>()->SetIsOn(false);
  // The toggle is stored as text with a capital letter, unlike the "false" that the logout stores
  // for UseAutoLogin.
  EXPECT_EQ(engine::Preferences::GetString("AUDIO_TOGGLE_MUSIC"), "False");
  EXPECT_FALSE(profile->enableMusic);
  ASSERT_TRUE(profile->audioMixer->GetFloat("AUDIO_VOLUME_MUSIC", decibels));
  // Switching the music off takes its channel from 0 dB to -80 dB, the mute level.
  EXPECT_FLOAT_EQ(decibels, -80.0f);
}

}  // namespace
}  // namespace content_test
