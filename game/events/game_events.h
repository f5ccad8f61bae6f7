/*
 * Declares the channels through which parts of the game signal one another without holding
 * references to each other. A channel is a static object of a GameEvent subclass that fixes its
 * argument list; senders call Raise on it and listeners subscribe with Add. Nested structs group
 * the channels by area and hold no other state. Because the objects are inline statics, all
 * sources that include this header share the same ones, and raising a channel in one source
 * reaches listeners added in another.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "game/events/game_event.h"
#include "game/game_state.h"

namespace engine {
// Forward declarations are enough here because the channels pass these types by reference, Ref or
// shared_ptr. Code that looks inside an argument has to include the type's own header.
class Collider;
class Collision;
class SceneObject;
class Transform;
}  // namespace engine
namespace KORVEX::Actors {
class ActorCharacterData;
}
namespace SolvaneGames {
class DamageReceiver;
class DamageInfo;
}  // namespace SolvaneGames
class AdvancedSpawner;
class BuffData;

namespace SolvaneGames::Events {

// The game's publish/subscribe hub. Channels live for the whole process; their listeners are
// dropped whenever a Runtime is constructed. Owners that subscribe once and never unsubscribe
// rely on the engine skipping listeners whose owning object has been destroyed.
struct GameEvents {
  // changeView carries no argument, so its listener has to work out the next view itself, while
  // changeViewIndex hands over an int. Gameplay::cameraChangeView is a third, separate channel;
  // listeners of one do not hear the others.
  struct Camera {
    class EventChangeView : public GameEvent<> {};
    class EventChangeViewIndex : public GameEvent<int> {};

    static inline EventChangeView changeView;
    static inline EventChangeViewIndex changeViewIndex;
  };

  struct Chance {
    class EventTriggerChanceGame : public GameEvent<> {};
    class EventIncreaseCasinoEarnings : public GameEvent<int> {};

    static inline EventTriggerChanceGame triggerChanceGame;
    // The channel and its class are named differently: senders and listeners use
    // increaseChanceEarnings, and the type is EventIncreaseCasinoEarnings.
    static inline EventIncreaseCasinoEarnings increaseChanceEarnings;
  };

  // The arguments are plain references, so a listener that needs a collider after the raise has to
  // keep its own Ref. The trigger channels take two arguments of the same type, so swapping them
  // still compiles.
  struct ColliderTrigger {
    // The collider that touched the relay, then the relay's own collider.
    class EventTriggerEnter : public GameEvent<engine::Collider&, engine::Collider&> {};
    class EventTriggerStay : public GameEvent<engine::Collider&, engine::Collider&> {};
    class EventTriggerExit : public GameEvent<engine::Collider&, engine::Collider&> {};
    // Passed as const, so listeners can read the collision but not change it for those called
    // after them.
    class EventCollisionEnter : public GameEvent<const engine::Collision&> {};

    static inline EventTriggerEnter triggerEnter;
    static inline EventTriggerStay triggerStay;
    static inline EventTriggerExit triggerExit;
    static inline EventCollisionEnter collisionEnter;
  };

  struct Gameplay {
    // A Ref instead of a reference lets a listener that defers its work check later whether the
    // spawner is still alive.
    class EventSpawnLoot : public GameEvent<engine::Ref<AdvancedSpawner>> {};
    class EventStartNewGame : public GameEvent<> {};
    class EventPauseGame : public GameEvent<bool> {};
    class EventGameOver : public GameEvent<> {};
    class EventContinueGame : public GameEvent<int> {};
    // The instance id of the respawned player's scene object.
    class EventLocalPlayerRespawn : public GameEvent<int> {};
    class EventRoundTimerExpired : public GameEvent<bool> {};
    // A Ref can be empty, so a listener has to test the target before following it.
    class EventPlayerTargetChanged : public GameEvent<engine::Ref<engine::Transform>> {};
    class EventCameraChangeView : public GameEvent<> {};
    // The hit is shared by reference: receivers write into it while the raise runs.
    class EventDamageDealt : public GameEvent<engine::Ref<DamageReceiver>, DamageInfo&> {};
    class EventStartNewLevel : public GameEvent<int> {};
    class EventGenerateNavMesh : public GameEvent<> {};
    class EventIncreaseEnemySpawns : public GameEvent<> {};
    class EventIncreaseEnemyKills : public GameEvent<> {};
    class EventReachLevelEndGoal : public GameEvent<> {};
    class EventGameStateChanged : public GameEvent<GameState> {};
    class EventCombatTimerTriggered : public GameEvent<bool> {};
    class EventShowAimingReticle : public GameEvent<bool> {};
    // Shared ownership lets a listener keep the buff after the raise. Holders share one object, so
    // a change made through one pointer is seen through the others.
    class EventApplyBuff : public GameEvent<std::shared_ptr<BuffData>> {};
    class EventApplyBuffEffect : public GameEvent<std::shared_ptr<BuffData>> {};
    class EventRemoveBuff : public GameEvent<std::shared_ptr<BuffData>> {};
    class EventIncreaseActionEarnings : public GameEvent<int> {};

    static inline EventSpawnLoot spawnLoot;
    static inline EventStartNewGame startNewGame;
    static inline EventPauseGame pauseGame;
    static inline EventGameOver gameOver;
    static inline EventContinueGame continueGame;
    static inline EventLocalPlayerRespawn localPlayerRespawn;
    static inline EventRoundTimerExpired roundTimerExpired;
    static inline EventPlayerTargetChanged playerTargetChanged;
    static inline EventCameraChangeView cameraChangeView;
    // The non-const reference means the sender has to pass a named DamageInfo, not a temporary,
    // and can read the listeners' changes from it once Raise returns. With several listeners, a
    // later one sees what an earlier one wrote.
    static inline EventDamageDealt damageDealt;
    static inline EventStartNewLevel startNewLevel;
    static inline EventGenerateNavMesh generateNavMesh;
    static inline EventIncreaseEnemySpawns increaseEnemySpawns;
    static inline EventIncreaseEnemyKills increaseEnemyKills;
    static inline EventReachLevelEndGoal reachLevelEndGoal;
    // The channel is named like a command and its class like a notice; both belong to the same
    // event, whose argument is a GameState.
    static inline EventGameStateChanged changeGameState;
    static inline EventCombatTimerTriggered combatTimerTriggered;
    static inline EventShowAimingReticle showAimingReticle;
    static inline EventApplyBuff applyBuff;
    // Takes the same argument as applyBuff but is its own channel, so raising applyBuff does not
    // by itself reach the listeners here.
    static inline EventApplyBuffEffect applyBuffEffect;
    static inline EventRemoveBuff removeBuff;
    // Separate from Chance::increaseChanceEarnings, although both carry an int; an amount raised
    // on one is not seen by listeners of the other.
    static inline EventIncreaseActionEarnings increaseActionEarnings;
  };

  struct Player {
    class EventInitializePlayerCharacter : public GameEvent<> {};
    class EventSavePlayerCharacter : public GameEvent<> {};
    // The pointer can be null as far as the type goes, so a listener tests it before use. It may
    // keep a copy, which holds the character data alive after the raise.
    class EventPlayerCharacterDataLoaded
        : public GameEvent<std::shared_ptr<KORVEX::Actors::ActorCharacterData>> {};
    class EventPlayerKilled : public GameEvent<> {};
    class EventSavePlayerData : public GameEvent<> {};
    class EventPlayerScoreIncrease : public GameEvent<int> {};
    class EventPlayerEarningsIncrease : public GameEvent<int> {};
    class EventPlayerEarningsDecrease : public GameEvent<int> {};
    class EventPlayerAttack : public GameEvent<> {};

    static inline EventInitializePlayerCharacter initializePlayerCharacter;
    static inline EventSavePlayerCharacter savePlayerCharacter;
    static inline EventPlayerCharacterDataLoaded playerCharacterDataLoaded;
    static inline EventPlayerKilled playerKilled;
    // Distinct from savePlayerCharacter: a sender that wants both kinds of listener to run has to
    // raise both channels.
    static inline EventSavePlayerData savePlayerData;
    static inline EventPlayerScoreIncrease scoreIncrease;
    // The profile is the only listener of the two credit channels: raising them moves the balance.
    static inline EventPlayerEarningsIncrease playerCreditsIncrease;
    // The amount is a plain int, and nothing in this channel limits its sign or size. The class
    // speaks of earnings where the channel speaks of credits.
    static inline EventPlayerEarningsDecrease playerCreditsDecrease;
    static inline EventPlayerAttack playerAttack;
  };

  // Scenes are loaded through KORVEX::SceneEvents; this group only names requests.
  struct Scene {
    class EventLoadNextScene : public GameEvent<int> {};
    class EventShowLoadingScreen : public GameEvent<> {};
    class EventLoadLoginScene : public GameEvent<> {};
    class EventLoginSceneLoaded : public GameEvent<bool> {};
    class EventLoadMainMenuScene : public GameEvent<> {};
    // Unlike the login and gameplay notices, this one carries no bool, so a handler written for
    // those does not fit here.
    class EventMainMenuSceneLoaded : public GameEvent<> {};
    class EventSceneLoadComplete : public GameEvent<> {};
    class EventGameplaySceneLoaded : public GameEvent<bool> {};

    static inline EventLoadNextScene loadNextScene;
    static inline EventShowLoadingScreen showLoadingScreen;
    // The type is EventLoadLoginScene although the channel says lobby, so a search for one name
    // misses uses of the other.
    static inline EventLoadLoginScene loadLobbyScene;
    static inline EventLoginSceneLoaded loginSceneLoaded;
    static inline EventLoadMainMenuScene loadMainMenuScene;
    static inline EventMainMenuSceneLoaded mainMenuSceneLoaded;
    static inline EventSceneLoadComplete sceneLoadComplete;
    static inline EventGameplaySceneLoaded gameplaySceneLoaded;
  };

  // These channels name the affected object along with the buff, whereas the buff channels in
  // Gameplay pass the buff alone. The object comes as a Ref, so a listener that stores it has to
  // check that it still exists before each later use.
  struct Effects {
    class EventApplyEffect : public GameEvent<engine::Ref<engine::SceneObject>, std::shared_ptr<BuffData>> {};
    class EventRemoveEffect : public GameEvent<engine::Ref<engine::SceneObject>, std::shared_ptr<BuffData>> {};

    static inline EventApplyEffect applyEffect;
    static inline EventRemoveEffect removeEffect;
  };

  // Spawn and despawn requests are separate channels, and not all of them come in pairs:
  // spawnGameOverScreen has no despawn partner and despawnSummaryScreen no spawn partner.
  struct UI {
    class EventFadeComplete : public GameEvent<bool> {};
    class EventSpawnMainMenuScreen : public GameEvent<> {};
    class EventShowAccountScreen : public GameEvent<> {};
    class EventSpawnInventoryCanvas : public GameEvent<> {};
    class EventShowInventoryCanvas : public GameEvent<> {};
    class EventSpawnIAPCanvas : public GameEvent<> {};
    class EventSpawnAdCanvas : public GameEvent<> {};
    class EventSpawnPrivacyPolicy : public GameEvent<> {};
    class EventDespawnPrivacyPolicy : public GameEvent<> {};
    class EventDespawnMainMenu : public GameEvent<> {};
    class EventDespawnIAPCanvas : public GameEvent<> {};
    class EventDespawnSummaryScreen : public GameEvent<> {};
    // The text is an owned std::string, not a view, so the sender may build it on the spot. The
    // colour travels with each message, so no shared setting has to be changed and restored.
    class EventSpawnOSM : public GameEvent<std::string, engine::Color> {};
    class EventSpawnGameOverScreen : public GameEvent<> {};
    class EventDespawnAll : public GameEvent<> {};
    class EventInventoryRefreshButtons : public GameEvent<> {};
    class EventSpawnOtherGamesCanvas : public GameEvent<> {};
    class EventSpawnRewardsLeadersCanvas : public GameEvent<> {};
    class EventDisplayPlayerUpgradeScreen : public GameEvent<bool> {};

    static inline EventFadeComplete fadeComplete;
    static inline EventSpawnMainMenuScreen spawnMainMenuScreen;
    static inline EventShowAccountScreen showAccountScreen;
    static inline EventSpawnInventoryCanvas spawnInventoryCanvas;
    // Separate from spawnInventoryCanvas; raising one does not raise the other.
    static inline EventShowInventoryCanvas showInventoryCanvas;
    static inline EventSpawnIAPCanvas spawnIAPCanvas;
    static inline EventSpawnAdCanvas spawnAdCanvas;
    static inline EventSpawnPrivacyPolicy spawnPrivacyPolicy;
    static inline EventDespawnPrivacyPolicy despawnPrivacyPolicy;
    static inline EventDespawnMainMenu despawnMainMenu;
    static inline EventDespawnIAPCanvas despawnIAPCanvas;
    // Shares the class of spawnAdCanvas; the two channels are separate objects.
    static inline EventSpawnAdCanvas despawnAdCanvas;
    static inline EventDespawnSummaryScreen despawnSummaryScreen;
    static inline EventSpawnOSM spawnOnScreenMessage;
    static inline EventSpawnGameOverScreen spawnGameOverScreen;
    static inline EventDespawnAll despawnAll;
    static inline EventInventoryRefreshButtons inventoryRefreshButtons;
    static inline EventSpawnOtherGamesCanvas spawnOtherGamesCanvas;
    static inline EventSpawnRewardsLeadersCanvas spawnRewardsLeadersCanvas;
    // Along with fadeComplete, one of the two channels in this group that pass a bool. Its name
    // starts with "event", unlike its neighbours.
    static inline EventDisplayPlayerUpgradeScreen eventDisplayPlayerUpgradeScreen;
  };

  // Success and failure arrive on different channels with different arguments, a bool and a
  // string, so code that waits for the outcome of a login has to subscribe to both.
  struct User {
    class EventUserLoggedIn : public GameEvent<bool> {};
    class EventUserLoginFail : public GameEvent<std::string> {};

    static inline EventUserLoggedIn userLoggedIn;
    static inline EventUserLoginFail userLoginFail;
  };
};

}  // namespace SolvaneGames::Events
