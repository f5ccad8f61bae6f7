/*
 * Adds the main menu's account buttons, purchase button, offer to continue a round, and rating
 * prompt. Each part is wired on its own, with no state shared between them beyond the menu object
 * they hang from. Handlers written as lambdas hold checked references, so a press after their
 * target is gone does nothing.
 */
#include "content/scenes/main_menu_account.h"

#include "content/scenes/ui_kit.h"
#include "foundation/events/game_events.h"
#include "foundation/events/timed_event.h"
#include "game/accounts/my_account_button.h"
#include "game/menus/continue_game.h"
#include "game/menus/continue_game_button.h"
#include "game/profile/user_rating_prompter.h"

namespace content {
namespace {

using SolvaneGames::Events::GameEvents;
using ui::Child;
using ui::Label;

constexpr const char* kStorePage = "https://store.solvane-games.example/casino/rate";
constexpr const char* kFeedbackPage = "https://solvane-games.example/casino/feedback";

// The account button reads its settings when it is created, so it is set up inactive.
void AccountButton(engine::SceneObject& menu, std::string name, bool isBackButton) {
  engine::SceneObject& object = Child(menu, std::move(name), false);
  object.AddComponent<engine::Button>();
  object.AddComponent<MyAccountButton>().isBackButton = isBackButton;
  object.SetActive(true);
}

// The offer lives on an object of its own, apart from the button that accepts it. The price label
// is a child of the button, so it shows, hides and moves with it.
void BuildContinueOffer(engine::SceneObject& menu) {
  auto& offer = Child(menu, "ContinueOffer").AddComponent<ContinueGame>();
  engine::SceneObject& object = Child(menu, "ContinueRoundButton");
  auto& button = object.AddComponent<engine::Button>();
  object.AddComponent<ContinueGameButton>().continuesValue = Label(object, "Price");
  button.onClick.Bind([offer = engine::Ref(offer)] {
    if (offer) offer->OnContinueGame(0);
  });
}

// Each answer closes the prompt.
void BuildRatingPrompt(engine::SceneObject& menu) {
  auto& prompter = Child(menu, "RatingPrompt").AddComponent<UserRatingPrompter>();
  prompter.FeedBackURL = kFeedbackPage;
  prompter.ratingURLStore = kStorePage;
  prompter.ratingURL = kStorePage;
  // Starts hidden, so the player sees nothing unless the prompter's check opens it.
  engine::SceneObject& panel = Child(prompter.sceneObject(), "RateUsPanel", false);
  Label(panel, "Message", "Enjoying the game? Tell us!");
  prompter.rateUsStartPanel = panel;
  // The three answers share one signature, which lets a single loop bind them; an answer with
  // different parameters would not fit this list.
  for (const auto& [name, answer] : {std::pair{"ReviewButton", &UserRatingPrompter::LeaveReview},
                                     std::pair{"FeedbackButton", &UserRatingPrompter::LeaveFeedBack},
                                     std::pair{"DeclineButton", &UserRatingPrompter::DeclineFeedback}}) {
    engine::Button& button = ui::Button(panel, name, prompter, answer);
    // Bound after the answer itself: "DeclineButton" calls DeclineFeedback and then hides the
    // panel.
    button.onClick.Bind([panel = engine::Ref(panel)] {
      if (panel) panel->SetActive(false);
    });
  }
  // Asked on entering the menu, a frame in: the prompter copies the profile's earlier choices
  // before its first frame.
  auto& check = prompter.sceneObject().AddComponent<KORVEX::Events::TimedEvent>();
  check.SetMode(KORVEX::Events::TimedEvent::TimingMode::Frames);
  check.SetFrames(1);
  check.m_onTimeReached.Bind(prompter, &UserRatingPrompter::CheckForRateUsPrompt);
}

}  // namespace

void BuildMainMenuAccount(engine::SceneObject& menu) {
  AccountButton(menu, "AccountButton", false);
  AccountButton(menu, "AccountBackButton", true);
  // The press only raises an event, so the menu needs no reference to whatever opens the purchase
  // canvas.
  ui::Child(menu, "PurchaseButton").AddComponent<engine::Button>().onClick.Bind([] {
    GameEvents::UI::spawnIAPCanvas.Raise();
  });
  BuildContinueOffer(menu);
  BuildRatingPrompt(menu);
}

}  // namespace content
