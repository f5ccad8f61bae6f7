/*
 * Tests the poker screens running together: layers and pop-ups, fades, the timeline of a deal and
 * draw, bets, payouts, chance games and the timed bonus. A typical test starts the game, presses
 * buttons, moves the clock to just before or just after an expected moment and checks texts,
 * states and recorded raises. Tests that time a wait closely switch to one-millisecond frames
 * first. The raises pile up through a test, so the payout checks clear them after the deal to drop
 * the stake.
 */
#include "casino/videopoker/game_screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "casino/videopoker/black_screen.h"
#include "casino/videopoker/get_more_screen.h"
#include "casino/videopoker/options_screen.h"
#include "casino/videopoker/pay_table.h"
#include "casino/videopoker/timed_bonus_manager.h"
#include "casino/videopoker/title_screen.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "tests/casino/videopoker/game_screen_fixture.h"

namespace {

using Game::Scripts::Registered;
using Game::Scripts::Components::VideoPokerCore;
using Game::Scripts::UI::Screens::BlackScreen;
using Game::Scripts::UI::Screens::GetMoreScreen;
using Game::Scripts::UI::Screens::OptionsScreen;
using Game::Scripts::UI::Screens::TitleScreen;
using Raises = std::vector<poker_test::GameScreenTest::Raise>;
using SolvaneGames::Events::GameEvents;

class GameScreenTest : public poker_test::GameScreenTest {
 protected:
  // A screen hangs directly under its layer's object, so the parent's name tells which layer it is
  // on.
  static std::string ParentName(const std::shared_ptr<Game::Scripts::UI::Screens::BaseScreen>& screen) {
    return screen->transform()->parent()->sceneObject().name();
  }
  bool Flipped(int slot) const {
    // Reads the animator's current state, so this turns true only once the animation has reached
    // it.
    const auto animator =
        game->cardGameObjects()[static_cast<std::size_t>(slot)]->CardObject()->GetComponent<engine::Animator>();
    return animator->GetCurrentAnimatorStateInfo(0).IsName("Flipped");
  }
};

TEST_F(GameScreenTest, ScreensSitOnTheirLayersAndAPopUpOpensOnce) {
  StartGame();
  Press("UI Buttons/Options");
  Press("UI Buttons/Options");

  EXPECT_EQ(ParentName(game), "Game");
  EXPECT_EQ(ParentName(Screens().GetScreen(OptionsScreen::kName)), "Popup");
  EXPECT_EQ(ParentName(Screens().GetScreen(BlackScreen::kName)), "Blackscreen");
  EXPECT_EQ(Screens().LayerNamed("Popup")->transform().childCount(), 1) << "a second open is ignored";
}

TEST_F(GameScreenTest, AFadeOutHidesTheBlackScreenAfterItsCompletionAndAFadeInLeavesItShown) {
  StartGame();
  runtime.AdvanceSeconds(1.1);  // past the game screen's own fade-out
  const engine::Ref<engine::SceneObject> black = Screens().GetScreen(BlackScreen::kName)->Root();
  int completions = 0;

  Screens().FadeOut([&] {
    ++completions;
    EXPECT_TRUE(black->activeSelf()) << "hidden only after the completion";
  });
  EXPECT_TRUE(black->activeSelf());
  // The fade takes one second: 0.95 s is short of it and 0.95 + 0.1 = 1.05 s is past it, so the
  // completion must fall between the two checks.
  runtime.AdvanceSeconds(0.95);
  EXPECT_EQ(completions, 0);
  runtime.AdvanceSeconds(0.1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(black->activeSelf());

  // It is the black screen that fades: FadeIn ends with it shown, FadeOut with it hidden.
  Screens().FadeIn([&] { ++completions; });
  runtime.AdvanceSeconds(1.05);
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(black->activeSelf());
}

TEST_F(GameScreenTest, TheTitleScreenClosesOnlyForTrue) {
  StartCore();
  const auto title = Screens().GetScreen(TitleScreen::kName);
  ASSERT_TRUE(title);
  // Close takes a value of any type, and neither the number 1 nor the text "true" passes for a
  // bool holding true.
  for (const std::any& value : {std::any(false), std::any(), std::any(1), std::any(std::string("true"))}) {
    title->Close(value);
    EXPECT_EQ(Screens().GetScreen(TitleScreen::kName), title);
    EXPECT_TRUE(title->Root());
  }
  // The refused closes do not disturb the running fade, which still ends on time and opens the
  // game screen.
  runtime.AdvanceSeconds(1.05);
  EXPECT_FALSE(Screens().GetScreen(TitleScreen::kName)) << "the fade's completion closes it with true";
  EXPECT_TRUE(OpenGameScreen());
}

class TestScreen : public Game::Scripts::UI::Screens::BaseScreen {
 public:
  TestScreen() : BaseScreen("ui_test_screen") {}
};

TEST_F(GameScreenTest, ElementsAreFoundDepthFirstAndAMissingOneIsLogged) {
  // The template must be registered before Make builds the screen from it. The first Label lies
  // two levels down under Panel, the second directly under the root; a depth-first search meets
  // the deep one first, where a search level by level would return the other.
  engine::Resources::RegisterTemplate("ui_test_screen", [](engine::SceneObject& root) {
    engine::SceneObject& first = engine::CreateObject("Panel", root.transform());
    engine::CreateObject("Label", engine::CreateObject("Deep", first.transform()).transform());
    engine::CreateObject("Label", root.transform());
  });
  const auto screen = TestScreen::Make<TestScreen>();
  const engine::Ref<engine::SceneObject> label = screen->GetElement("Label");

  ASSERT_TRUE(label);
  EXPECT_EQ(label->transform().parent()->sceneObject().name(), "Deep");
  // The Label that lost is not passed over silently: its name is kept as a duplicate.
  EXPECT_THAT(screen->duplicates(), testing::ElementsAre("Label"));
  EXPECT_FALSE(screen->GetElement("Missing"));
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre("Could not find SceneObject named Missing in " + screen->Root()->name()));
}

TEST_F(GameScreenTest, ADisabledButtonIgnoresPressesAtHalfAlpha) {
  StartGame();
  const auto image = Element("UI Buttons/Bet 1/Yellow Button")->GetComponent<engine::RawImage>();
  // Dealing puts cards in play, which disables the bet buttons until the hand is settled.
  PressDeal();
  Press("UI Buttons/Bet 1");

  // A press that got through would have wrapped the bet from 5 to 1, as the one after the
  // settlement does.
  EXPECT_EQ(game->playerBet(), 5);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  runtime.AdvanceSeconds(1.7);
  HoldAllAndDraw();
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  Press("UI Buttons/Bet 1");
  EXPECT_EQ(game->playerBet(), 1);
  EXPECT_EQ(TextOf("Player Bet"), "BET: 10");
}

TEST_F(GameScreenTest, AHandRevealsFlipsHoldsAndSwitchesOnItsTimeline) {
  StartGame();
  // Short frames, so every wait ends within a millisecond of its time.
  runtime.SetFrameStep(0.001);
  PressDeal();
  // 0.09 s and then 0.09 + 0.02 = 0.11 s lie on either side of the 0.1 s at which the faces are
  // set.
  runtime.AdvanceSeconds(0.09);
  EXPECT_EQ(TextOf("Player Cards/Card 1/Card Text"), "");
  runtime.AdvanceSeconds(0.02);
  EXPECT_NE(TextOf("Player Cards/Card 1/Card Text"), "") << "faces after 0.1 s";
  // The pair of jacks is held on its own: no run of three, no three of one suit.
  Hand() = poker_test::HandOf("JH 3D JC 8S KH");

  // The flips start 0.35 s after the deal, every 0.2 s.
  const double flips[] = {0.55, 0.75, 0.95, 1.15, 1.35};
  // Seconds since the deal. Each round stops 10 ms before a flip and again 10 ms after it: for
  // slot 0 the first step is 0.55 - 0.01 - 0.11 = 0.43 s, reaching 0.54 s, and the second reaches
  // 0.56 s.
  double now = 0.11;
  for (int slot = 0; slot < 5; ++slot) {
    runtime.AdvanceSeconds(flips[slot] - 0.01 - now);
    EXPECT_FALSE(Flipped(slot)) << slot;
    runtime.AdvanceSeconds(0.02);
    EXPECT_TRUE(Flipped(slot)) << slot;
    now = flips[slot] + 0.01;
  }
  // From 1.36 s to 1.59 s, just before the switch to drawing at 1.6 s. All cards are face up by
  // now, yet nothing is held and the button still deals.
  runtime.AdvanceSeconds(1.59 - now);
  EXPECT_EQ(game->dealButtonState(), GameScreen::DealButtonState::DEAL);
  EXPECT_EQ(Holds(), std::vector<bool>(5, false));
  runtime.AdvanceSeconds(0.02);
  EXPECT_EQ(game->dealButtonState(), GameScreen::DealButtonState::DRAW);
  EXPECT_EQ(TextOf("UI Buttons/Deal/Text"), "DRAW");
  // The jacks lie in slots 0 and 2.
  EXPECT_EQ(Holds(), (std::vector<bool>{true, false, true, false, false}));
  EXPECT_EQ(TextOf("Hand Text"), "JACKS OR BETTER");
  EXPECT_TRUE(Element("Player Cards/Card 1/Card Back")->GetComponent<engine::Outline>()->enabled());
  game->CardClicked(0);
  EXPECT_EQ(Holds(), (std::vector<bool>{false, false, true, false, false})) << "pressing a held card releases it";

  game->CardClicked(0);
  HoldAllAndDraw();
  EXPECT_FALSE(game->cardsInPlay());
}

TEST_F(GameScreenTest, AllFiveHeldSettleAfterThePauseAndTheSwitch) {
  StartGame();
  DealHand("2H 5H 9H JH KH");
  ASSERT_EQ(Holds(), std::vector<bool>(5, true)) << "a flush holds every card";
  // Set only after DealHand, whose longer waits do not need such fine frames.
  runtime.SetFrameStep(0.001);
  PressDeal();
  // Even with no card to replace, the settlement waits about 0.55 s: the hand is still in play at
  // 0.54 s and settled at 0.56 s.
  runtime.AdvanceSeconds(0.54);
  EXPECT_TRUE(game->cardsInPlay());
  runtime.AdvanceSeconds(0.02);
  EXPECT_FALSE(game->cardsInPlay());
  EXPECT_EQ(game->dealButtonState(), GameScreen::DealButtonState::DEAL);
  EXPECT_EQ(TextOf("Hand Text"), "FLUSH");
}

TEST_F(GameScreenTest, EveryVisitStartsAtTheTopBetAndBetOneWraps) {
  StartGame();
  EXPECT_EQ(game->playerBet(), 5);
  EXPECT_EQ(TextOf("Player Bet"), "BET: 50");
  // Each level costs 10 credits, so going from level 5 round to level 1 takes the text from 50 to
  // 10.
  Press("UI Buttons/Bet 1");
  EXPECT_EQ(TextOf("Player Bet"), "BET: 10");
  Press("UI Buttons/Bet 1");
  EXPECT_EQ(game->playerBet(), 2);
  Press("UI Buttons/Bet Max");
  EXPECT_EQ(game->playerBet(), 5);
}

TEST_F(GameScreenTest, TheStakeIsTakenOnlyWhenTheBalanceCoversIt) {
  // One credit short of the top bet of 5 * 10 = 50; the deal is refused outright, not made at a
  // lower bet.
  profile->credits = 49;
  StartGame();
  PressDeal();
  EXPECT_FALSE(game->cardsInPlay());
  EXPECT_TRUE(raised.empty());

  // A balance equal to the stake is enough and may drop to zero.
  profile->credits = 50;
  PressDeal();
  EXPECT_EQ(raised, (Raises{{"-", 50}}));
  EXPECT_EQ(profile->credits, 0);
  runtime.AdvanceSeconds(1.7);
  // The balance is 0 here, so a draw that asked for a stake could not start.
  PressDeal();
  EXPECT_TRUE(game->isDealingCards()) << "the draw takes no stake";
  EXPECT_EQ(raised, (Raises{{"-", 50}}));
}

TEST_F(GameScreenTest, APairOfKingsAtLevelThreePaysItsRowAndANothingHandPaysNothing) {
  StartGame();
  // The visit starts at level 5, so three presses go to 1, 2 and then 3.
  for (int press = 0; press < 3; ++press) Press("UI Buttons/Bet 1");
  ASSERT_EQ(game->playerBet(), 3);
  // No three cards share a suit or form a run, so the kings are also the cards held automatically.
  DealHand("KH 3D KC 8S 6H");
  raised.clear();
  HoldAllAndDraw();

  // Taken from the loaded table, at 10 credits a unit, so the test keeps working when the table's
  // numbers change.
  const int win = Game::Scripts::XML::XMLManager::Instance()->PokerHandTable().at("JACKS_OR_BETTER").bet3 * 10;
  // The order counts: the credits are raised first, then the chance earnings.
  EXPECT_EQ(raised, (Raises{{"+", win}, {"chance", win}}));
  EXPECT_EQ(TextOf("Win Text"), "WIN: " + std::to_string(win));
  EXPECT_EQ(TextOf("Player Credits"), "CREDITS: " + std::to_string(profile->credits));

  // No pair, run or flush here. The hand before it won, so this also checks that its win text and
  // row highlight are cleared.
  DealHand("2H 7D 9C JS 4H");
  raised.clear();
  HoldAllAndDraw();
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(TextOf("Win Text"), "");
  EXPECT_FALSE(Element("TopWindow/Win Table/Hands/RowHighlight")->activeSelf());
}

TEST_F(GameScreenTest, ChanceTriggersDealOneHandAtATimeAndDrawWhileHoldsAreChosen) {
  StartGame();
  GameEvents::Chance::triggerChanceGame.Raise();
  // The first trigger has put a hand in play, so the second one neither deals nor takes another
  // stake.
  GameEvents::Chance::triggerChanceGame.Raise();
  EXPECT_EQ(raised, (Raises{{"-", 50}}));

  runtime.AdvanceSeconds(1.7);
  ASSERT_EQ(game->dealButtonState(), GameScreen::DealButtonState::DRAW);
  // While holds are being chosen, a trigger acts as the draw.
  GameEvents::Chance::triggerChanceGame.Raise();
  EXPECT_TRUE(game->isDealingCards());
  runtime.AdvanceSeconds(1.5);
  EXPECT_FALSE(game->cardsInPlay());
  // The cards are random and may win, adding raises after the stake, so only the first entry is
  // certain.
  EXPECT_EQ(raised.front(), (poker_test::GameScreenTest::Raise{"-", 50}));
}

TEST_F(GameScreenTest, LeavingThroughTheMenuAndComingBackLeavesOneScreenAnsweringChanceGames) {
  StartGame();
  Press("TopWindow/Menu");
  runtime.AdvanceSeconds(1.05);
  const auto title = Screens().GetScreen(TitleScreen::kName);
  ASSERT_TRUE(title);
  EXPECT_FALSE(OpenGameScreen());
  SceneObjectUtils::FindChildByName(title->Root(), "play_button")->GetComponent<engine::Button>()->onClick.Invoke();
  runtime.AdvanceSeconds(1.05);
  ASSERT_TRUE(OpenGameScreen());
  // `game` still keeps the old screen alive, so the new one cannot have the same address and the
  // comparison is sound.
  EXPECT_NE(OpenGameScreen(), game);

  // Lets go of the test's hold on the old screen. One stake and one listener then show that only
  // the new screen answers; an old one still subscribed would raise the listener count to 2.
  game.reset();
  GameEvents::Chance::triggerChanceGame.Raise();
  EXPECT_EQ(raised, (Raises{{"-", 50}}));
  EXPECT_EQ(GameEvents::Chance::triggerChanceGame.listenerCount(), 1u);
}

TEST_F(GameScreenTest, TheGetMorePopUpPaysTheBonusOnlyWhenReadyAndLeavesNoHandlerBehind) {
  StartGame();
  VideoPokerCore& core = *VideoPokerCore::Instance();
  // Counted before the pop-up opens, as the number to return to once it has closed.
  const std::size_t handlers = core.FrameUpdate.listenerCount();
  Press("TopWindow/Add");
  const auto popup = std::dynamic_pointer_cast<GetMoreScreen>(Screens().GetScreen(GetMoreScreen::kName));
  ASSERT_TRUE(popup);
  const auto element = [&](const char* name) { return SceneObjectUtils::FindChildByName(popup->Root(), name); };
  runtime.Step();
  // The bonus is due 15 minutes after the first start. StartGame used just over one second, so a
  // little under 14:59 is left and the fraction is dropped.
  EXPECT_EQ(element("bonus_button/bonus_time_text")->GetComponent<engine::Text>()->text, "14:58");
  EXPECT_TRUE(element("bonus_button/bonus_countdown_image")->activeSelf());

  element("bonus_button")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(raised.empty()) << "collect during the countdown does nothing";

  // Exactly 15 minutes is already enough for the bonus to be ready.
  runtime.SetWallClock(poker_test::kFirstStart.AddMinutes(15));
  runtime.Step();
  EXPECT_TRUE(element("bonus_button/bonus_collect_image")->activeSelf());
  EXPECT_EQ(element("bonus_button/bonus_time_text")->GetComponent<engine::Text>()->text, "");
  element("bonus_button")->GetComponent<engine::Button>()->onClick.Invoke();

  EXPECT_EQ(raised, (Raises{{"+", 15}}));
  EXPECT_FALSE(Registered<Game::Scripts::Monetization::TimedBonusManager>::Instance().ReadyToCollect());
  // Collecting at minute 15 starts a new wait of 15 minutes, and the next due time, minute 30, is
  // saved as text.
  EXPECT_EQ(engine::Preferences::GetString("timedBonusKey"), poker_test::kFirstStart.AddMinutes(30).ToText("G"));
  runtime.AdvanceSeconds(0.6);
  EXPECT_FALSE(Screens().GetScreen(GetMoreScreen::kName));
  // The test's own pointer keeps the closed pop-up alive, so its subscription can still be asked
  // about.
  EXPECT_FALSE(popup->countdownSubscribed());
  EXPECT_EQ(core.FrameUpdate.listenerCount(), handlers);
}

}  // namespace
