/*
 * Follows the open poker table frame by frame and turns its changes into transcript lines. Observe
 * runs two independent checks: one moves phase_ from Betting through Dealt to Drawing as the
 * table's flags change, the other reports when the bonus pop-up opens or closes. Both look their
 * screen up afresh each frame, so no screen pointer outlives a frame; the phase, the last bet text
 * and the pop-up flag are what persists. A phase prints as it hands over to the next, so a hand's
 * lines come out once and in order.
 */
#include "apps/game/poker_view.h"

#include <memory>

#include "casino/videopoker/game_screen.h"
#include "casino/videopoker/get_more_screen.h"
#include "casino/videopoker/registered.h"
#include "casino/videopoker/screen_manager.h"
#include "casino/videopoker/timed_bonus_manager.h"
#include "engine/core/component_of.h"
#include "engine/ui/text.h"
#include "foundation/utils/scene_object_utils.h"

namespace {

using Game::Scripts::UI::ScreenManager;
using Game::Scripts::UI::Screens::GameScreen;
using Game::Scripts::UI::Screens::GetMoreScreen;

template <class Screen>
std::shared_ptr<Screen> Open() {
  ScreenManager* screens = ScreenManager::Instance();
  // Null without a manager, or when the screen found is not a Screen; the observers read null as
  // closed.
  return screens ? std::dynamic_pointer_cast<Screen>(screens->GetScreen(Screen::kName)) : nullptr;
}

bool BonusReady() {
  const auto* bonus = Game::Scripts::Registered<Game::Scripts::Monetization::TimedBonusManager>::Find();
  return bonus && bonus->ReadyToCollect();
}

std::string TextOf(const GameScreen& table, std::string_view path) {
  const engine::Ref<engine::SceneObject> object = SceneObjectUtils::FindChildByName(table.Root(), path);
  const engine::Ref<engine::Text> text = engine::ComponentOf<engine::Text>(object);
  // A missing text reads as empty, which the callers treat as nothing to show.
  return text ? text->text : std::string();
}

// "10 Hearts": the card's value and the suit its icon shows.
std::string CardShown(const Game::Scripts::Poker::CardGameObject& card) {
  std::string shown = card.cardText() ? card.cardText()->text : std::string();
  const engine::Ref<engine::SceneObject> suits = SceneObjectUtils::FindChildByName(card.CardObject(), "Suits Small");
  if (!suits) return shown;
  const engine::Transform& icons = suits->transform();
  for (int i = 0; i < icons.childCount(); ++i) {
    const engine::SceneObject& icon = icons.GetChild(i).sceneObject();
    if (!icon.activeSelf()) continue;
    std::string suit = icon.name();
    // An active icon named "HeartsSml" adds "Hearts"; a name without the suffix is added whole.
    if (suit.ends_with("Sml")) suit.resize(suit.size() - 3);
    shown += " " + suit;
  }
  return shown;
}

std::string Cards(const GameScreen& table) {
  std::string cards;
  for (const auto& card : table.cardGameObjects()) cards += (cards.empty() ? "" : ", ") + CardShown(*card);
  return cards;
}

// The held cards' places, 1 to 5.
std::string Holds(const GameScreen& table) {
  std::string held;
  for (std::size_t slot = 0; slot < table.cardGameObjects().size(); ++slot) {
    // Slots count from 0 but places from 1, so holding slots 0 and 2 gives "1 3".
    if (table.cardGameObjects()[slot]->ShowHold()) held += (held.empty() ? "" : " ") + std::to_string(slot + 1);
  }
  return held.empty() ? "none" : held;
}

}  // namespace

void PokerView::Observe() {
  ObserveTable();
  ObserveBonus();
}

void PokerView::ObserveBonus() {
  const bool open = static_cast<bool>(Open<GetMoreScreen>());
  // Only a change prints. Readiness is read at the opening alone, so a countdown that ends while
  // the pop-up is open adds no line.
  if (open == bonusOpen_) return;
  bonusOpen_ = open;
  if (!open) {
    Print("timed bonus closed");
  } else {
    Print(BonusReady() ? "timed bonus ready to collect" : "timed bonus counting down");
  }
}

void PokerView::ObserveTable() {
  const std::shared_ptr<GameScreen> table = Open<GameScreen>();
  if (!table) {
    // Losing the table abandons a half-played hand; with bet_ cleared, the same bet prints again
    // when a table returns.
    phase_ = Phase::Betting;
    bet_.clear();
    return;
  }
  if (const std::string bet = TextOf(*table, "Player Bet"); bet != bet_) {
    bet_ = bet;
    if (!bet.empty()) Print(bet);
  }
  switch (phase_) {
    case Phase::Betting:
      // Waiting for the dealing to stop keeps Cards from listing a hand that is still being laid
      // out.
      if (table->dealButtonState() == GameScreen::DealButtonState::DRAW && !table->isDealingCards()) {
        Print("dealt " + Cards(*table));
        phase_ = Phase::Dealt;
      }
      break;
    case Phase::Dealt:
      // Dealing that starts again marks the draw, and the holds are read in the frame that first
      // shows it.
      if (table->isDealingCards()) {
        Print("held " + Holds(*table));
        phase_ = Phase::Drawing;
      }
      break;
    case Phase::Drawing:
      if (!table->cardsInPlay()) {
        Print("drawn " + Cards(*table));
        const std::string hand = TextOf(*table, "Hand Text");
        Print("hand " + (hand.empty() ? std::string("nothing") : hand));
        const std::string win = TextOf(*table, "Win Text");
        Print(win.empty() ? std::string("WIN: 0") : win);
        Print(TextOf(*table, "Player Credits"));
        phase_ = Phase::Betting;
      }
      break;
  }
}

void PokerView::Print(std::string_view text) const {
  // A string_view need not end in a NUL, so the length is passed along.
  std::fprintf(out_, "poker: %.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(out_);
}
