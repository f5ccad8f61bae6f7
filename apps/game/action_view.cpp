/*
 * Collects what the game's event channels raise during a frame and prints it when the frame is
 * over. A kill opens a record, payments raised while it is being answered are added to that
 * record, and a closing listener ends it. Observe must run after each frame: it moves the closing
 * listener to the end of the channel, prints and empties the collected lists, then looks at the
 * chance trigger and the summary screen. Outside an action round the collected events are
 * discarded unprinted.
 */
#include "apps/game/action_view.h"

#include <algorithm>

#include "action/actor_character_data.h"
#include "action/game_over_screen.h"
#include "action/game_over_trigger.h"
#include "action/quarn_actor.h"
#include "apps/game/watched_components.h"
#include "casino/slots/chance_trigger_observer_event.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "foundation/messages/message_events.h"
#include "game/managers/ui_manager.h"

namespace {

using KORVEX::Messages::MessageEvents;
using SolvaneGames::GameOverScreen;
using SolvaneGames::Events::GameEvents;

// The player check comes before the character's name, so the player is "Player" whatever the
// character is called. An actor without a character goes by its object's name.
std::string NameOf(const engine::Ref<KORVEX::Actors::QuarnActor>& actor) {
  if (!actor) return "nobody";
  if (actor->isPlayerCharacter()) return "Player";
  return actor->character ? actor->character->name : actor->sceneObject().name();
}

template <class Label>
std::string TextOf(const engine::Ref<Label>& label) {
  return label ? label->text : std::string();
}

}  // namespace

ActionView::ActionView(std::FILE* out)
    : out_(out), watched_(WatchKinds<GameOverTrigger, SolvaneGames::ChanceTriggerObserverEvent>()) {
  // This has to be added ahead of the listeners that pay for a kill; a payment raised before the
  // record is open would find no kill or be added to an outer one.
  ActorEvents::actorKilled.Add(*this, &ActionView::OnKillStarts);
  GameEvents::Player::playerCreditsIncrease.Add(*this, [this](int amount) {
    // Credits raised outside a kill's answer have no record to go to and are left out; earnings
    // and chance games are treated alike.
    if (Kill* kill = Answering()) kill->credits += amount;
  });
  GameEvents::Gameplay::increaseActionEarnings.Add(*this, [this](int amount) {
    if (Kill* kill = Answering()) kill->earnings += amount;
  });
  GameEvents::Chance::triggerChanceGame.Add(*this, [this] {
    if (Kill* kill = Answering()) ++kill->chanceGames;
  });
  MessageEvents::newSystemMessage.Add(
      *this, [this](const std::string& text, engine::Color, float) { messages_.push_back(text); });
  // The life being played counts as one left, beside the extra ones.
  GameEvents::Gameplay::localPlayerRespawn.Add(*this, [this](int /*playerObjectId*/) {
    const engine::Ref<KORVEX::Actors::QuarnActor> player = KORVEX::Actors::QuarnActor::FindPlayerActor();
    if (!player || !player->character) return;
    // With 2 extra lives this reports "3 lives left", with none "1 life left".
    const std::int32_t lives = player->character->extraLives + 1;
    respawns_.push_back("the player respawned, " + std::to_string(lives) + (lives == 1 ? " life" : " lives") + " left");
  });
}

ActionView::~ActionView() {
  // The listeners hold this object, so they must leave the channels before it goes. This call
  // takes out both the opening and the closing listener.
  ActorEvents::actorKilled.RemoveAll(*this);
  GameEvents::Player::playerCreditsIncrease.RemoveAll(*this);
  GameEvents::Gameplay::increaseActionEarnings.RemoveAll(*this);
  GameEvents::Chance::triggerChanceGame.RemoveAll(*this);
  MessageEvents::newSystemMessage.RemoveAll(*this);
  GameEvents::Gameplay::localPlayerRespawn.RemoveAll(*this);
}

void ActionView::OnKillStarts(ActorRef victim, ActorRef killer) {
  // The size before the push is the new record's index. Indices stay valid when a nested kill
  // makes the vector grow, where pointers would not.
  answering_.push_back(kills_.size());
  // Names and the dead flag are taken now, as the actors may have changed or gone by the time the
  // frame is printed.
  kills_.push_back({NameOf(victim), NameOf(killer), victim && victim->isPlayerCharacter(), victim && victim->isDead()});
}

void ActionView::OnKillAnswered(ActorRef /*victim*/, ActorRef /*killer*/) {
  // Closing a nested kill makes the outer one current again: with 0 and 1 open, payments go to 1
  // until this removes it, then to 0.
  if (!answering_.empty()) answering_.pop_back();
}

ActionView::Kill* ActionView::Answering() { return answering_.empty() ? nullptr : &kills_[answering_.back()]; }

void ActionView::Observe() {
  // Added again after every frame, so it comes after whatever began listening meanwhile.
  ActorEvents::actorKilled.Remove(*this, &ActionView::OnKillAnswered);
  ActorEvents::actorKilled.Add(*this, &ActionView::OnKillAnswered);
  // No answer runs between frames. This drops records left open, such as those of kills before the
  // first call, when no closing listener had been added.
  answering_.clear();
  // A round of the action mode is under way where the scene answers the player's death with a
  // game over.
  if (!watched_.First<GameOverTrigger>()) {
    kills_.clear();
    messages_.clear();
    respawns_.clear();
    chanceSpin_ = false;
    return;
  }
  for (const Kill& kill : kills_) {
    if (kill.player) {
      // A blow to the character already dead is reported again; the player sees one death.
      if (!kill.wasDead) Print("the player died, killed by " + kill.killer);
      continue;
    }
    Print(kill.victim + " killed by " + kill.killer + ": " + std::to_string(kill.credits) + " credits, " +
          std::to_string(kill.earnings) + " earnings, " + std::to_string(kill.chanceGames) + " chance games");
  }
  kills_.clear();
  for (const std::string& message : messages_) Print("message " + message);
  messages_.clear();
  for (const std::string& respawn : respawns_) Print(respawn);
  respawns_.clear();
  const engine::Ref<SolvaneGames::ChanceTriggerObserverEvent> chance =
      watched_.First<SolvaneGames::ChanceTriggerObserverEvent>();
  const bool spinning = chance && chance->_isTriggered;
  // Only the change from idle to triggered prints, so a trigger that stays set over several frames
  // gives one line.
  if (spinning && !chanceSpin_) Print("chance spin");
  chanceSpin_ = spinning;
  ObserveSummary();
}

void ActionView::ObserveSummary() {
  // A different screen starts a fresh summary, with its own peaks and its own single printing.
  if (const engine::Ref<GameOverScreen> screen = GameOverScreen::instance(); screen && screen != summary_) {
    summary_ = screen;
    summaryShown_ = false;
    bonuses_ = {};
  }
  if (!summary_ || summaryShown_) return;
  const GameOverScreen& screen = *summary_;
  // Peaks are gathered in each observed frame until the printing: a bonus seen at 40 and later at
  // 25 stays 40.
  bonuses_ = {std::max(bonuses_[0], screen.accuracyCredits), std::max(bonuses_[1], screen.actionEarningsCredits),
              std::max(bonuses_[2], screen.slotEarningsCredits)};
  // The summary waits for this state; until then only the peaks are updated.
  if (SolvaneGames::Managers::UIManager::currentGameState.get() != GameState::PREGAME) return;
  Print("summary: " + TextOf(screen.shotsFiredField) + " shots, " + TextOf(screen.killsField) + " kills, " +
        TextOf(screen.accuracyField) + " accuracy, " + TextOf(screen.actionEarningsField) + " action earnings, " +
        TextOf(screen.slotEarningsField) + " chance earnings");
  Print("bonuses: " + std::to_string(static_cast<int>(bonuses_[0])) + " accuracy, " +
        std::to_string(static_cast<int>(bonuses_[1])) + " action earnings, " +
        std::to_string(static_cast<int>(bonuses_[2])) + " chance earnings");
  summaryShown_ = true;
}

void ActionView::Print(std::string_view text) const {
  // A string view need not end in a null character, so its length is passed as the precision.
  std::fprintf(out_, "action: %.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(out_);
}
