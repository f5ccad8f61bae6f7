/*
 * Compares the live runner and profile with the copy in shown_, prints what differs and updates
 * the copy. The event handlers registered in the constructor only count chance games and queue
 * messages; Observe later prints and empties them. NoteEaten queues creatures when it first sees
 * them marked, and rises of the kill counter take names from the front of that queue. Losing the
 * runner or the profile ends the run, and the next frame that has both sets a new baseline.
 */
#include "apps/game/runner_view.h"

#include <algorithm>
#include <array>

#include "action/kill_rewards.h"
#include "apps/game/watched_components.h"
#include "engine/nav/lane_follower.h"
#include "foundation/events/game_events.h"
#include "foundation/messages/message_events.h"
#include "game/managers/player_manager.h"
#include "game/managers/ui_manager.h"
#include "game/player_info.h"
#include "runner/creatures/creature.h"
#include "runner/runner_player_controller.h"

namespace {

using KORVEX::Messages::MessageEvents;
using SolvaneGames::Events::GameEvents;
using SolvaneGames::Runner::RunnerPlayerController;

engine::Ref<SolvaneGames::PlayerInfo> Profile(const WatchedComponents& watched) {
  const auto manager = watched.First<SolvaneGames::Managers::PlayerManager>();
  return manager ? manager->playerInfo : nullptr;
}

// How far from the runner a creature's goals are shown.
constexpr float kAround = 150.0f;

std::string SizeName(Creature::CreatureSize size) {
  static constexpr std::array<const char*, 5> kNames = {"tiny", "small", "medium", "large", "giant"};
  // A value outside the five names makes at() throw instead of reading past the array.
  return kNames.at(static_cast<std::size_t>(size));
}

bool SummaryShown(const WatchedComponents& watched) {
  const auto ui = watched.First<SolvaneGames::Managers::UIManager>();
  return ui && ui->gameOverScreenInstance();
}

}  // namespace

RunnerView::RunnerView(std::FILE* out)
    : out_(out),
      watched_(WatchKinds<RunnerPlayerController, SolvaneGames::Managers::PlayerManager,
                          SolvaneGames::Managers::UIManager, Creature>()) {
  // The handlers are registered under this object, the key by which the destructor removes them.
  GameEvents::Chance::triggerChanceGame.Add(*this, [this] { ++chanceGames_; });
  MessageEvents::newSystemMessage.Add(
      *this, [this](const std::string& text, engine::Color, float) { messages_.push_back(text); });
}

// The handlers capture this, so they must be gone before the object is.
RunnerView::~RunnerView() {
  GameEvents::Chance::triggerChanceGame.RemoveAll(*this);
  MessageEvents::newSystemMessage.RemoveAll(*this);
}

void RunnerView::Observe() {
  const engine::Ref<RunnerPlayerController> runner = watched_.First<RunnerPlayerController>();
  const engine::Ref<SolvaneGames::PlayerInfo> profile = Profile(watched_);
  if (!runner || !profile) {
    // The queues stay as they are here; the next run's first frame empties them.
    running_ = false;
    return;
  }
  const auto follower = runner->GetComponent<engine::LaneFollower>();
  // Without a follower the lane counts as 0.
  const int lane = follower ? follower->lane() : 0;
  if (!running_) {
    running_ = true;
    // The values follow the field order of Shown. A runner found already dead is not announced,
    // while a summary already up prints in the next frame, since its flag starts as false.
    shown_ = {lane,  runner->lifeHearts,  runner->lifeGainScore,   runner->isJumping, runner->isDead(),
              false, profile->enemyKills, profile->actionEarnings, profile->score};
    Print("lane " + std::to_string(lane) + ", hearts " + std::to_string(runner->lifeHearts));
    chanceGames_ = 0;
    messages_.clear();
    eaten_.clear();
    noted_.clear();
    goals_.clear();
    return;
  }
  if (lane != shown_.lane) Print("lane " + std::to_string(shown_.lane = lane));
  if (runner->isJumping && !shown_.jumping) Print("jump");
  shown_.jumping = runner->isJumping;
  const std::vector<engine::Ref<Creature>> creatures = watched_.All<Creature>();
  // Must come before the kill check, so that a creature marked and paid for in the same frame
  // already has its name in the queue.
  NoteEaten(creatures);
  // The summary's end of the round clears the counters: that is no eat.
  if (profile->enemyKills > shown_.kills) {
    std::string eaten = "a creature";
    if (!eaten_.empty()) {
      eaten = eaten_.front();
      eaten_.pop_front();
    }
    // The amounts are differences from the last frame: earnings going from 120 to 150 print as 30
    // credits.
    Print("ate " + eaten + ": " + std::to_string(profile->actionEarnings - shown_.earnings) + " credits, " +
          std::to_string(static_cast<int>(profile->score - shown_.score)) + " score, " + std::to_string(chanceGames_) +
          " chance games");
    chanceGames_ = 0;
  }
  // Copied every frame, even when the counters fall, so after a reset to 0 the next kill is
  // measured from 0.
  shown_.kills = profile->enemyKills;
  shown_.earnings = profile->actionEarnings;
  shown_.score = profile->score;
  if (runner->lifeHearts != shown_.hearts) Print("hearts " + std::to_string(shown_.hearts = runner->lifeHearts));
  if (runner->lifeGainScore != shown_.lifeGain) {
    Print("life gain " + std::to_string(shown_.lifeGain = runner->lifeGainScore));
  }
  for (const std::string& message : messages_) {
    // The speed is the one at printing time, not when the message was raised.
    Print(message + ", follow speed " + std::to_string(follower ? static_cast<int>(follower->followSpeed()) : 0));
  }
  messages_.clear();
  ShowGoals(creatures, runner->transform().position());
  if (runner->isDead() && !shown_.dead) {
    // Stays set until a new run's baseline, so a death prints once per run; the summary flag below
    // works alike.
    shown_.dead = true;
    Print("dead");
  }
  if (SummaryShown(watched_) && !shown_.summary) {
    shown_.summary = true;
    Print("summary: " + std::to_string(profile->playerAttacks) + " shots, " + std::to_string(profile->enemyKills) +
          " kills, " + std::to_string(profile->actionEarnings) + " earnings");
  }
}

void RunnerView::NoteEaten(const std::vector<engine::Ref<Creature>>& creatures) {
  for (const auto& creature : creatures) {
    const int id = creature->GetInstanceID();
    if (!creature->GetComponent<IncreaseEnemyKills>()) continue;
    // A creature can stay marked for several frames; its instance ID keeps it from being queued
    // twice in a run.
    if (std::find(noted_.begin(), noted_.end(), id) != noted_.end()) continue;
    noted_.push_back(id);
    eaten_.push_back(creature->species + " " + SizeName(creature->creatureSize));
  }
}

void RunnerView::ShowGoals(const std::vector<engine::Ref<Creature>>& creatures, const engine::Vector3& runner) {
  for (const auto& creature : creatures) {
    // A creature out of range keeps its entry in goals_, so coming back with the same goal prints
    // nothing.
    if (glm::distance(creature->transform().position(), runner) > kAround) continue;
    std::string goal = creature->behavior.empty() ? "none" : creature->behavior;
    if (creature->targetObject) goal += " " + creature->targetObject->name();
    // A new creature gets an empty entry here, and as a goal is at least "none", its first
    // sighting always prints.
    std::string& shown = goals_[creature->GetInstanceID()];
    if (goal == shown) continue;
    shown = goal;
    Print(creature->sceneObject().name() + " goes " + goal);
  }
}

void RunnerView::Print(std::string_view text) const {
  std::fprintf(out_, "runner: %.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(out_);
}
