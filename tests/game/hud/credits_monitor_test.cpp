/*
 * Checks a balance readout that updates its label and, during play, floats each rise as a pooled
 * message with a sound. A test writes the profile's credits and steps one frame; the monitor
 * compares that reading with the one before and places any gain under the message container. Game
 * state changes reach the scene through the shared event. The tests then read the container's
 * children, oldest first, to see what floated.
 */
#include "game/hud/credits_monitor.h"

#include <gmock/gmock.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/find.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/game_events.h"
#include "foundation/messages/system_messages.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/pooling/pool_manager.h"
#include "game/dialogs/on_screen_message.h"
#include "game/player_info.h"
#include "tests/game/managers/game_manager_fixture.h"

namespace game_test {
namespace {

using ::testing::ElementsAre;

// A game scene with the profile, the system message display and a readout whose gains float from
// a pool (kept long enough on screen to be counted).
class CreditsMonitorTest : public GameSceneTest {
 protected:
  CreditsMonitorTest() {
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    managers.AddComponent<PlayerManager>().playerInfo = profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    gameManager = &Create<GameManager>("_GameManager", {}, GameState::RUNNING);
    gains = engine::CreateTemplate("Gain", [](engine::SceneObject& root) {
      root.AddComponent<engine::RichTextLabel>();
      // The long clip keeps a message from finishing during a test, so earlier floats remain in
      // the container and none is handed back to the pool for reuse.
      root.AddComponent<engine::Animation>().clip = std::make_shared<engine::AnimationClip>("Float", 100.0f);
      root.AddComponent<OnScreenMessage>();
    });
    // Created before SystemMessages, whose configuration below takes it as the parent for
    // messages.
    container = engine::CreateObject("Messages").AddComponent<engine::RectTransform>();
    Create<KORVEX::Messages::SystemMessages>("_SystemMessages",
                                             [&](auto& display) { display.messageContainer = container; });
  }

  CreditsMonitor& CreateMonitor(bool pooled = true) {
    if (pooled) {
      // The pool's template is the same object as the monitor's gainsFlyTextPrefab, which is what
      // lets the pool be found for that prefab.
      Create<KORVEX::ObjectPooling::GameObjectPool>("GainsPool", [&](auto& pool) { pool._gameObjectTemplate = gains; });
    }
    // Made even when there is no pool, so the unpooled test exercises a failed lookup in a manager
    // that exists. When there is a pool, it is created first.
    engine::CreateObject("_PoolManager").AddComponent<KORVEX::ObjectPooling::PoolManager>();
    return Create<CreditsMonitor>("Balance", [&](CreditsMonitor& monitor) {
      monitor.sceneObject().AddComponent<engine::Text>();
      monitor.gainsFlyTextPrefab = gains;
      monitor.audioSource = monitor.sceneObject().AddComponent<engine::AudioSource>();
      // With playing on awake turned off, a later isPlaying can be put down to a gain.
      monitor.audioSource->playOnAwake = false;
      monitor.audioSource->clip = std::make_shared<engine::AudioClip>("Coins", 0.5f);
    });
  }

  // Sets the balance and lets one frame read it.
  void ReadBalance(int credits) {
    profile->credits = credits;
    runtime.Step();
  }

  // Reads the texts in child order, which the tests compare with the order of the gains.
  std::vector<std::string> Floated() const {
    std::vector<std::string> texts;
    for (int i = 0; i < container->transform().childCount(); ++i) {
      texts.push_back(container->transform().GetChild(i).sceneObject().GetComponent<engine::RichTextLabel>()->text);
    }
    return texts;
  }

  // Raises the event as game code would, instead of writing a state into the manager.
  static void ChangeState(GameState state) { SolvaneGames::Events::GameEvents::Gameplay::changeGameState.Raise(state); }

  SolvaneGames::PlayerInfo* profile = nullptr;
  GameManager* gameManager = nullptr;
  engine::Ref<engine::SceneObject> gains;
  engine::Ref<engine::RectTransform> container;
};

TEST_F(CreditsMonitorTest, DuringPlayARiseFloatsItsGainFromThePoolOnceWithTheSound) {
  CreditsMonitor& monitor = CreateMonitor();
  ReadBalance(1000);
  EXPECT_THAT(Floated(), ElementsAre()) << "the first reading never floats";
  EXPECT_EQ(monitor.label->text, "1,000");
  ReadBalance(1250);
  EXPECT_THAT(Floated(), ElementsAre("+250"));
  EXPECT_TRUE(monitor.audioSource->isPlaying());
  EXPECT_EQ(monitor.label->text, "1,250");
  // A frame with the balance still at 1250 must float nothing; the lists checked below hold no
  // second entry for it.
  runtime.Step();
  // The drop to 900 becomes the new base, so the return to 1000 floats +100 although the balance
  // had been higher before.
  ReadBalance(900);
  ReadBalance(1000);
  EXPECT_THAT(Floated(), ElementsAre("+250", "+100")) << "a drop floats nothing";
  // A paused game still counts as play here, so the rise from 1000 to 1500 floats.
  ChangeState(GameState::PAUSED);
  ReadBalance(1500);
  EXPECT_THAT(Floated(), ElementsAre("+250", "+100", "+500"));
  // Three gains were shown and none has finished, so the pool must have made exactly three
  // objects.
  const auto& made = engine::FindObjectOfType<KORVEX::ObjectPooling::GameObjectPool>()->pooledObjects();
  EXPECT_EQ(made.size(), 3u) << "each float came from the pool";
}

TEST_F(CreditsMonitorTest, OutsidePlayRisesOnlyUpdateTheLabel) {
  ChangeState(GameState::PREGAME);
  CreditsMonitor& monitor = CreateMonitor();
  ReadBalance(1000);
  ReadBalance(2000);
  ChangeState(GameState::GAMEOVER);
  ReadBalance(2500);
  EXPECT_EQ(monitor.label->text, "2,500");
  EXPECT_THAT(Floated(), ElementsAre());
  ChangeState(GameState::RUNNING);
  // The base is 2500, read while nothing could float, so 2800 gives +300. Had readings outside
  // play been skipped, the gain would be counted from an older balance.
  ReadBalance(2800);
  EXPECT_THAT(Floated(), ElementsAre("+300")) << "a later rise during play floats only its own difference";
}

TEST_F(CreditsMonitorTest, WithoutAPoolNothingFloats) {
  CreditsMonitor& monitor = CreateMonitor(false);
  ReadBalance(1000);
  ReadBalance(1100);
  EXPECT_THAT(Floated(), ElementsAre());
  // The first reading is no gain and looks for no pool; the rise of 100 does, and reports one
  // error. The label is updated all the same.
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not find object pool for element Gain (SceneObject)"));
  EXPECT_EQ(monitor.label->text, "1,100");
}

}  // namespace
}  // namespace game_test
