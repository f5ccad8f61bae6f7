#include "apps/game/runner_view.h"

#include "engine/core/find.h"
#include "engine/nav/lane_follower.h"
#include "foundation/messages/message_events.h"
#include "game/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/managers/ui_manager.h"
#include "game/player_info.h"
#include "runner/runner_player_controller.h"

namespace {

using KORVEX::Messages::MessageEvents;
using SolvaneGames::Events::GameEvents;
using SolvaneGames::Runner::RunnerPlayerController;

engine::Ref<SolvaneGames::PlayerInfo> Profile() {
  const auto manager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  return manager ? manager->playerInfo : nullptr;
}

bool SummaryShown() {
  const auto ui = engine::FindObjectOfType<SolvaneGames::Managers::UIManager>();
  return ui && ui->gameOverScreenInstance();
}

}  // namespace

RunnerView::RunnerView(std::FILE* out) : out_(out) {
  GameEvents::Chance::triggerChanceGame.Add(*this, [this] { ++chanceGames_; });
  MessageEvents::newSystemMessage.Add(
      *this, [this](const std::string& text, engine::Color, float) { messages_.push_back(text); });
}

RunnerView::~RunnerView() {
  GameEvents::Chance::triggerChanceGame.RemoveAll(*this);
  MessageEvents::newSystemMessage.RemoveAll(*this);
}

void RunnerView::Observe() {
  const engine::Ref<RunnerPlayerController> runner = engine::FindObjectOfType<RunnerPlayerController>();
  const engine::Ref<SolvaneGames::PlayerInfo> profile = Profile();
  if (!runner || !profile) {
    running_ = false;
    return;
  }
  const auto follower = runner->GetComponent<engine::LaneFollower>();
  const int lane = follower ? follower->lane() : 0;
  if (!running_) {
    running_ = true;
    shown_ = {lane,  runner->lifeHearts,  runner->lifeGainScore,   runner->isJumping, runner->isDead(),
              false, profile->enemyKills, profile->actionEarnings, profile->score};
    Print("lane " + std::to_string(lane) + ", hearts " + std::to_string(runner->lifeHearts));
    chanceGames_ = 0;
    messages_.clear();
    return;
  }
  if (lane != shown_.lane) Print("lane " + std::to_string(shown_.lane = lane));
  if (runner->isJumping && !shown_.jumping) Print("jump");
  shown_.jumping = runner->isJumping;
  // The summary's end of the round clears the counters: that is no eat.
  if (profile->enemyKills > shown_.kills) {
    Print("ate a creature: " + std::to_string(profile->actionEarnings - shown_.earnings) + " credits, " +
          std::to_string(static_cast<int>(profile->score - shown_.score)) + " score, " + std::to_string(chanceGames_) +
          " chance games");
    chanceGames_ = 0;
  }
  shown_.kills = profile->enemyKills;
  shown_.earnings = profile->actionEarnings;
  shown_.score = profile->score;
  if (runner->lifeHearts != shown_.hearts) Print("hearts " + std::to_string(shown_.hearts = runner->lifeHearts));
  if (runner->lifeGainScore != shown_.lifeGain) {
    Print("life gain " + std::to_string(shown_.lifeGain = runner->lifeGainScore));
  }
  for (const std::string& message : messages_) {
    Print(message + ", follow speed " + std::to_string(follower ? static_cast<int>(follower->followSpeed()) : 0));
  }
  messages_.clear();
  if (runner->isDead() && !shown_.dead) {
    shown_.dead = true;
    Print("dead");
  }
  if (SummaryShown() && !shown_.summary) {
    shown_.summary = true;
    Print("summary: " + std::to_string(profile->playerAttacks) + " shots, " + std::to_string(profile->enemyKills) +
          " kills, " + std::to_string(profile->actionEarnings) + " earnings");
  }
}

void RunnerView::Print(std::string_view text) const {
  std::fprintf(out_, "runner: %.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(out_);
}
