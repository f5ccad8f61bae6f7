// What the scenes wire between the game's parts: the rating prompt on entering the main menu,
// ordinary play counted as activity for the rewards programme, and the device settings' sliders
// over the sound the game plays, over loopback HTTP.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "action/actor_character_data.h"
#include "action/quarn_actor.h"
#include "content/scenes/settings_panel.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instantiate.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "foundation/audio/background_music.h"
#include "foundation/scenes/scene_events.h"
#include "foundation/scenes/scene_loader.h"
#include "game/player_info.h"
#include "game/profile/user_rating_prompter.h"
#include "tests/content/login_road_fixture.h"

namespace content_test {
namespace {

class MenuWiringTest : public LoginRoadTest {
 protected:
  MenuWiringTest() {
    deployment.rewards.productionEndpoint = peers.Url(peers::RewardsService::kBase);
    deployment.rewards.gameId = "casino-road";
  }

  static engine::Ref<engine::SceneObject> RatingPanel() {
    const engine::Ref<UserRatingPrompter> prompter = engine::FindObjectOfType<UserRatingPrompter>();
    return prompter ? prompter->rateUsStartPanel : engine::Ref<engine::SceneObject>();
  }

  // The game scene through the loader, its round's player kept alive for as long as a test needs.
  void EnterTheGame() {
    KORVEX::SceneEvents::loadSceneByIndex.Raise(content::kGameScene);
    ASSERT_TRUE(Reaches(content::kGameScene));
    runtime.StepFrames(3);
    const engine::Ref<KORVEX::Actors::QuarnActor> player = KORVEX::Actors::QuarnActor::FindPlayerActor();
    ASSERT_TRUE(player);
    player->character->health = player->character->maxHealth = 1e9f;
  }

  // Back to the main menu through the loader, as the game's exits go.
  void EnterTheMenuAgain() {
    KORVEX::SceneEvents::loadSceneByIndex.Raise(content::kMainMenuScene);
    ASSERT_TRUE(StepUntil([] { return !KORVEX::SceneLoader::instance()->isLoading(); }));
    runtime.StepFrames(3);
  }
};

TEST_F(MenuWiringTest, EnteringTheMenuAfterEnoughRoundsAsksForARating) {
  GuestToTheMenu();
  runtime.StepFrames(3);
  ASSERT_TRUE(RatingPanel());
  EXPECT_FALSE(RatingPanel()->activeSelf()) << "no round played yet";

  Player()->playerInfo->currentRound = 9;
  EnterTheMenuAgain();
  EXPECT_FALSE(RatingPanel()->activeSelf());
  Player()->playerInfo->currentRound = 10;
  EnterTheMenuAgain();
  EXPECT_TRUE(RatingPanel()->activeSelf());
}

TEST_F(MenuWiringTest, ThePointerOverTheSlotMachinesSpinButtonMakesATimeStep) {
  // The programme counts the play of a signed-in player who opted in.
  CreateAccount("Rita", "ritas-pass");
  const peers::BackendAccount account = *peers.backend().accounts().FindByName("Rita");
  nlohmann::json record = account.customData;
  record["kovendrarewards_optIn"] = 1;
  ASSERT_TRUE(peers.backend().accounts().Update(account.id, account.username, account.email, record));
  LoginScreen();
  LogIn("Rita", "ritas-pass");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  // The client reads the opt-in a second after the sign-in.
  runtime.AdvanceSeconds(2.0);
  EnterTheGame();
  const engine::Ref<engine::SceneObject> spin = engine::Find("SpinButton");
  ASSERT_TRUE(spin);
  engine::Input::Feed().SetPointer(spin->GetComponent<engine::RectTransform>()->screenRect().Center());
  // One interval of the programme's default configuration: 20 s of game time with more than 5
  // such frames.
  runtime.AdvanceSeconds(21.0);
  ASSERT_TRUE(StepUntil([&] { return !peers.rewards().TimeSteps().empty(); }));
  EXPECT_EQ(peers.rewards().TimeSteps().front().gameId, "casino-road");
}

TEST_F(MenuWiringTest, TheMusicSliderLowersTheGamesMusicAndLeavesItsEffects) {
  GuestToTheMenu();
  EnterTheGame();
  const engine::Ref<KORVEX::Audio::BackgroundMusic> music = engine::FindObjectOfType<KORVEX::Audio::BackgroundMusic>();
  ASSERT_TRUE(music && music->audioSource);
  const engine::Ref<engine::AudioSource> coins = engine::Find("Balance")->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(coins);
  const float musicBefore = music->audioSource->effectiveVolume();
  const float coinsBefore = coins->effectiveVolume();
  ASSERT_GT(musicBefore, 0.0f);

  // The device settings as the menu's settings panel offers them.
  engine::SceneObject& panel = engine::CreateObject("SettingsPanel");
  content::BuildSettingsPanel(panel);
  const auto slider = [&](const char* name) {
    return panel.transform().Find(name)->sceneObject().GetComponent<engine::Slider>();
  };
  const float setting = Player()->playerInfo->musicVolumeSetting;
  slider("MusicVolume")->SetValue(0.2f);
  // A setting s is 30 × log10(s) dB, a level of s ^ 1.5.
  EXPECT_NEAR(music->audioSource->effectiveVolume(), musicBefore * std::pow(0.2f / setting, 1.5f), 1e-4f);
  EXPECT_FLOAT_EQ(coins->effectiveVolume(), coinsBefore);

  // The quietest setting is the mute level, -80 dB, for every channel under the master.
  slider("MasterVolume")->SetValue(0.001f);
  EXPECT_NEAR(music->audioSource->effectiveVolume(), 0.0f, 1e-3f);
  EXPECT_NEAR(coins->effectiveVolume(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace content_test
