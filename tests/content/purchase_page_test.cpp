// The credit purchase canvas: the payment page it opens and the reload that brings credits
// booked on the backend into the game, over loopback HTTP.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "backend/drennic_manager.h"
#include "engine/core/find.h"
#include "engine/net/http_client.h"
#include "engine/services/in_app_browser.h"
#include "foundation/events/game_events.h"
#include "game/menus/purchase_credit_button.h"
#include "game/player_info.h"
#include "game/settings/game_settings.h"
#include "tests/content/login_road_fixture.h"
#include "tools/peers/server/backend/backend_digest.h"
#include "tools/peers/server/backend/users_script.h"

namespace content_test {
namespace {

using Drennic::DrennicManager;
using SolvaneGames::PurchaseCreditNative;
using SolvaneGames::Settings::GameSettings;
using ::testing::ElementsAre;
using namespace std::chrono_literals;

class PurchasePageTest : public LoginRoadTest {
 protected:
  PurchasePageTest() { CreateAccount("Paula", "paulas-pass"); }

  // Signed in (as Paula or the guest) at the main menu, with the purchase canvas open.
  engine::Ref<PurchaseCreditNative> PurchaseCanvas(bool guest = false) {
    LoginScreen();
    if (guest) {
      Press(Login()->loginPanel, "GuestButton");
    } else {
      LogIn("Paula", "paulas-pass");
    }
    EXPECT_TRUE(Reaches(content::kMainMenuScene));
    // The main menu's social panel saves its account values as it starts. Its update must be
    // answered before the reload's own, or the peer may store the older one last.
    runtime.StepFrames(2);
    EXPECT_TRUE(StepUntil([] { return engine::HttpClient::Current().pendingCount() == 0; }));
    PressAnywhere("PurchaseButton");
    return engine::FindObjectOfType<PurchaseCreditNative>();
  }

  // Presses the first active button of that name in the loaded scenes.
  static void PressAnywhere(std::string_view name) {
    for (const engine::Ref<engine::Button>& button : engine::FindObjectsOfType<engine::Button>()) {
      if (button->name() == name) {
        button->onClick.Invoke();
        return;
      }
    }
    ADD_FAILURE() << "no button " << name;
  }

  std::int64_t PaulasId() { return peers.backend().accounts().FindByName("Paula")->id; }
  nlohmann::json PaulasRecord() { return peers.backend().accounts().FindByName("Paula")->customData; }

  // The gateway books credits on the account; the game is not told.
  void Book(int coins) {
    const peers::BackendAccount account = *peers.backend().accounts().FindByName("Paula");
    nlohmann::json record = account.customData;
    record["Coins"] = record.value("Coins", 0) + coins;
    ASSERT_TRUE(peers.backend().accounts().Update(account.id, account.username, account.email, record));
  }

  std::size_t Logins() {
    std::size_t count = 0;
    for (const peers::RecordedRequest& request : peers.server().Requests(std::string(peers::UsersScript::kPath))) {
      count += Field(request, "action") == "login";
    }
    return count;
  }

  bool ReloadDone(const PurchaseCreditNative& purchase) {
    return !purchase.ie_OnUserReload.IsRunning() && !Login()->isRefreshingUser;
  }

  static SolvaneGames::PlayerInfo& Profile() { return *Player()->playerInfo; }

  // The account's record holds the balance from here on, as after any round.
  void SaveTheBalance() {
    ASSERT_TRUE(Profile().SavePlayerCredits());
    ASSERT_TRUE(StepUntil([] { return Profile().lastSaveSuccess == 1; }));
  }
};

TEST_F(PurchasePageTest, TheBuyButtonOpensThePaymentPageForTheAccount) {
  GameSettings::Purchases::gatewayAddress = "pay.example/credits";
  const engine::Ref<PurchaseCreditNative> purchase = PurchaseCanvas();
  ASSERT_TRUE(purchase);

  PressAnywhere("BuyButton");

  ASSERT_EQ(engine::InAppBrowser::openedPages().size(), 1u);
  const engine::InAppBrowserPage& page = engine::InAppBrowser::openedPages().front();
  EXPECT_EQ(page.url, "https://pay.example/credits/?account=" + std::to_string(PaulasId()));
  EXPECT_EQ(page.options, (engine::InAppBrowserOptions{.backgroundColor = "#000", .hideTopBar = true}));
}

TEST_F(PurchasePageTest, NoPageOpensWithoutAGatewayOrAParameter) {
  const engine::Ref<PurchaseCreditNative> purchase = PurchaseCanvas();
  purchase->OpenGateway();
  GameSettings::Purchases::gatewayAddress = "pay.example";
  purchase->_urlParameters.clear();
  purchase->OpenGateway();

  EXPECT_TRUE(engine::InAppBrowser::openedPages().empty());
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ElementsAre("Purchase page unavailable", "Purchase page unavailable"));
}

TEST_F(PurchasePageTest, NoPageOpensForTheGuestWhoHasNoAccountOfItsOwn) {
  GameSettings::Purchases::gatewayAddress = "pay.example";
  PurchaseCanvas(true);
  PressAnywhere("BuyButton");

  EXPECT_TRUE(engine::InAppBrowser::openedPages().empty());
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), ElementsAre("Purchase page unavailable"));
}

TEST_F(PurchasePageTest, AReloadKeepsTheCreditsWonSinceTheLastSave) {
  const engine::Ref<PurchaseCreditNative> purchase = PurchaseCanvas();
  Player()->AddCredits(500);

  PressAnywhere("ReloadButton");
  ASSERT_TRUE(purchase->ie_OnUserReload.IsRunning());
  ASSERT_TRUE(StepUntil([&] { return ReloadDone(*purchase); }));

  EXPECT_TRUE(DrennicManager::isAuthenticated());
  EXPECT_EQ(Logins(), 2u);
  EXPECT_EQ(Player()->credits(), 10500);
  EXPECT_EQ(PaulasRecord()["Coins"], 10500);
  // The gate does not start the game again.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), content::kMainMenuScene);
}

TEST_F(PurchasePageTest, AReloadBringsTheCreditsBookedWhileItSignsInAgain) {
  const engine::Ref<PurchaseCreditNative> purchase = PurchaseCanvas();
  SaveTheBalance();
  PressAnywhere("ReloadButton");
  // The reload has signed out; its login has yet to go out.
  Book(2000);

  ASSERT_TRUE(StepUntil([&] { return ReloadDone(*purchase); }));
  EXPECT_EQ(Player()->credits(), 12000);
}

TEST_F(PurchasePageTest, AReloadAfterAPurchaseKeepsBothTheBookingAndTheWinningsSinceTheLastSave) {
  const engine::Ref<PurchaseCreditNative> purchase = PurchaseCanvas();
  SaveTheBalance();
  Player()->AddCredits(500);
  // Bought on the payment page before the player asks for the reload.
  Book(2000);

  PressAnywhere("ReloadButton");
  ASSERT_TRUE(StepUntil([&] { return ReloadDone(*purchase); }));
  ASSERT_TRUE(StepUntil([] { return engine::HttpClient::Current().pendingCount() == 0; }));

  EXPECT_EQ(Player()->credits(), 12500);
  EXPECT_EQ(PaulasRecord()["Coins"], 12500);
}

TEST_F(PurchasePageTest, TwoPressesStartOneReload) {
  const engine::Ref<PurchaseCreditNative> purchase = PurchaseCanvas();
  PressAnywhere("ReloadButton");
  PressAnywhere("ReloadButton");
  EXPECT_THAT(TakeErrors(), ElementsAre("Cannot begin a user reload while one is already pending."));
  ASSERT_TRUE(StepUntil([&] { return ReloadDone(*purchase); }));
  EXPECT_EQ(Logins(), 2u);
}

TEST_F(PurchasePageTest, AGuestsReloadStopsBeforeTheLogout) {
  const engine::Ref<PurchaseCreditNative> purchase = PurchaseCanvas(true);
  purchase->UpdateCredits();
  runtime.StepFrames(10);

  EXPECT_THAT(TakeErrors(), ElementsAre("Cannot reload the user: the profile could not be saved."));
  EXPECT_FALSE(purchase->ie_OnUserReload.IsRunning());
  EXPECT_FALSE(Login()->isRefreshingUser);
  EXPECT_TRUE(DrennicManager::isAuthenticated());
  EXPECT_EQ(Logins(), 1u);
}

TEST_F(PurchasePageTest, AReloadWhoseLoginIsRefusedSignsThePlayerOut) {
  const engine::Ref<PurchaseCreditNative> purchase = PurchaseCanvas();
  // The password was changed elsewhere meanwhile.
  ASSERT_TRUE(peers.backend().accounts().SetPassword(PaulasId(), peers::PasswordDigest("changed")));

  purchase->UpdateCredits();
  ASSERT_TRUE(Reaches(content::kLoginScene));

  EXPECT_THAT(TakeErrors(), ElementsAre("User reload failed: Wrong user name or password"));
  EXPECT_FALSE(DrennicManager::isAuthenticated());
}

TEST_F(PurchasePageTest, AReloadWhoseLoginDoesNotAnswerSignsThePlayerOutAfterTenSeconds) {
  const engine::Ref<PurchaseCreditNative> purchase = PurchaseCanvas();
  peers.server().SetFault(std::string(peers::UsersScript::kPath), peers::PeerFault::Slow(3s));
  purchase->UpdateCredits();
  const engine::Ref<UserManager> login = Login();

  runtime.StepFrames(9 * 60);
  EXPECT_TRUE(TakeErrors().empty());
  EXPECT_TRUE(login->isRefreshingUser);
  runtime.StepFrames(2 * 60);

  EXPECT_THAT(TakeErrors(), ElementsAre("User reload failed: time-out"));
  ASSERT_TRUE(Reaches(content::kLoginScene));
  // The login manager went with the signed-in player's managers.
  EXPECT_FALSE(login);
  EXPECT_FALSE(DrennicManager::isAuthenticated());

  // The login the reload gave up on answers late: that sign-in is not taken up again.
  ASSERT_TRUE(StepUntil([] { return engine::HttpClient::Current().pendingCount() == 0; }));
  runtime.StepFrames(30);
  EXPECT_FALSE(DrennicManager::isAuthenticated());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), content::kLoginScene);
}

TEST_F(PurchasePageTest, ClosingTheBrowserRereadsOnlyTheRecordInMemory) {
  GameSettings::Purchases::gatewayAddress = "pay.example";
  const engine::Ref<PurchaseCreditNative> purchase = PurchaseCanvas();
  PressAnywhere("BuyButton");
  Book(2000);
  Player()->SetCurrentCredits(1);

  purchase->CloseBrowser();

  EXPECT_FALSE(engine::InAppBrowser::isOpen());
  EXPECT_EQ(Player()->credits(), 10000);
}

}  // namespace
}  // namespace content_test
