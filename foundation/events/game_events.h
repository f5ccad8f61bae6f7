/*
 * Declares the typed channels through which separate parts of the game announce events and make
 * requests. Each group pairs event classes, whose template arguments fix what a raise passes, with
 * static inline objects, which are the channels that code subscribes to and raises. Because they
 * are inline, each object is a single instance however many sources include the header, so a
 * listener in one source hears a raise made in another. Nothing here links one channel to another,
 * even where names or payloads match.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "foundation/events/game_state.h"

namespace engine {
// Forward declarations are enough because the channels name these types only through references,
// Ref and shared_ptr. A source that uses a payload's members has to include that type's own
// header.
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
// These two belong to the global namespace and must be declared before SolvaneGames::Events opens.
// Declared inside it, the same names would create different, unrelated types.
class AdvancedSpawner;
class BuffData;

namespace SolvaneGames::Events {

// The game's publish/subscribe hub. Channels live for the whole process; their listeners are
// dropped whenever a Runtime is constructed. Owners that subscribe once and never unsubscribe
// rely on the engine skipping listeners whose owning object has been destroyed.
struct GameEvents {
  struct Camera {
    class EventChangeView : public engine::Event<> {};
    class EventChangeViewIndex : public engine::Event<int> {};

    static inline EventChangeView changeView;
    static inline EventChangeViewIndex changeViewIndex;
  };

  struct Chance {
    class EventTriggerChanceGame : public engine::Event<> {};
    class EventIncreaseCasinoEarnings : public engine::Event<int> {};

    static inline EventTriggerChanceGame triggerChanceGame;
    // The object and its class have different names: raises and subscriptions use
    // increaseChanceEarnings, while the type is EventIncreaseCasinoEarnings.
    static inline EventIncreaseCasinoEarnings increaseChanceEarnings;
  };

  struct ColliderTrigger {
    // The collider that touched the relay, then the relay's own collider.
    class EventTriggerEnter : public engine::Event<engine::Collider&, engine::Collider&> {};
    // Both arguments have the same type, so the compiler cannot catch a raise or a handler that
    // swaps them.
    class EventTriggerStay : public engine::Event<engine::Collider&, engine::Collider&> {};
    class EventTriggerExit : public engine::Event<engine::Collider&, engine::Collider&> {};
    // Passes the whole collision read-only, where the trigger channels pass two modifiable
    // colliders. The reference gives no ownership, so a listener that needs contact data later
    // should copy it out.
    class EventCollisionEnter : public engine::Event<const engine::Collision&> {};

    static inline EventTriggerEnter triggerEnter;
    static inline EventTriggerStay triggerStay;
    static inline EventTriggerExit triggerExit;
    static inline EventCollisionEnter collisionEnter;
  };

  struct Gameplay {
    class EventSpawnLoot : public engine::Event<engine::Ref<AdvancedSpawner>> {};
    class EventStartNewGame : public engine::Event<> {};
    class EventPauseGame : public engine::Event<bool> {};
    class EventGameOver : public engine::Event<> {};
    class EventContinueGame : public engine::Event<int> {};
    // The instance id of the respawned player's scene object.
    class EventLocalPlayerRespawn : public engine::Event<int> {};
    class EventRoundTimerExpired : public engine::Event<bool> {};
    // A Ref can be empty, so the type allows a raise without a target. Listeners should test it
    // before use.
    class EventPlayerTargetChanged : public engine::Event<engine::Ref<engine::Transform>> {};
    class EventCameraChangeView : public engine::Event<> {};
    // The hit is shared by reference: receivers write into it while the raise runs.
    class EventDamageDealt : public engine::Event<engine::Ref<DamageReceiver>, DamageInfo&> {};
    class EventStartNewLevel : public engine::Event<int> {};
    class EventGenerateNavMesh : public engine::Event<> {};
    class EventIncreaseEnemySpawns : public engine::Event<> {};
    class EventIncreaseEnemyKills : public engine::Event<> {};
    class EventReachLevelEndGoal : public engine::Event<> {};
    // The payload is the GameState itself, not a reference or pointer to it, so its header is
    // included instead of a forward declaration.
    class EventGameStateChanged : public engine::Event<GameState> {};
    class EventCombatTimerTriggered : public engine::Event<bool> {};
    class EventShowAimingReticle : public engine::Event<bool> {};
    // A shared_ptr lets a listener keep the buff after the raise. Listeners share the one object,
    // so a change made by one is seen by the others.
    class EventApplyBuff : public engine::Event<std::shared_ptr<BuffData>> {};
    class EventApplyBuffEffect : public engine::Event<std::shared_ptr<BuffData>> {};
    class EventRemoveBuff : public engine::Event<std::shared_ptr<BuffData>> {};
    class EventIncreaseActionEarnings : public engine::Event<int> {};

    static inline EventSpawnLoot spawnLoot;
    static inline EventStartNewGame startNewGame;
    static inline EventPauseGame pauseGame;
    static inline EventGameOver gameOver;
    static inline EventContinueGame continueGame;
    static inline EventLocalPlayerRespawn localPlayerRespawn;
    static inline EventRoundTimerExpired roundTimerExpired;
    static inline EventPlayerTargetChanged playerTargetChanged;
    // Separate from Camera::changeView, although neither carries a payload. A listener on one is
    // not called by a raise of the other.
    static inline EventCameraChangeView cameraChangeView;
    // ActorEvents has a channel of the same name that passes only the DamageInfo. This one puts
    // the receiver first, so a handler written for one does not fit the other.
    static inline EventDamageDealt damageDealt;
    static inline EventStartNewLevel startNewLevel;
    static inline EventGenerateNavMesh generateNavMesh;
    static inline EventIncreaseEnemySpawns increaseEnemySpawns;
    static inline EventIncreaseEnemyKills increaseEnemyKills;
    static inline EventReachLevelEndGoal reachLevelEndGoal;
    // Its class is EventGameStateChanged. The struct stores no current state, so a listener that
    // subscribes late cannot read the last value from here.
    static inline EventGameStateChanged changeGameState;
    static inline EventCombatTimerTriggered combatTimerTriggered;
    static inline EventShowAimingReticle showAimingReticle;
    static inline EventApplyBuff applyBuff;
    // Has the same payload as applyBuff but is a channel of its own, so code interested in both
    // has to subscribe twice.
    static inline EventApplyBuffEffect applyBuffEffect;
    static inline EventRemoveBuff removeBuff;
    static inline EventIncreaseActionEarnings increaseActionEarnings;
  };

  struct Player {
    class EventInitializePlayerCharacter : public engine::Event<> {};
    class EventSavePlayerCharacter : public engine::Event<> {};
    // Listeners receive shared ownership of one record, so they may hold it after the raise, and
    // edits to it are visible to its other holders.
    class EventPlayerCharacterDataLoaded : public engine::Event<std::shared_ptr<KORVEX::Actors::ActorCharacterData>> {};
    class EventPlayerKilled : public engine::Event<> {};
    class EventSavePlayerData : public engine::Event<> {};
    class EventPlayerScoreIncrease : public engine::Event<int> {};
    // Increase and decrease are separate channels with one int each. The type accepts a negative
    // number on either, so the sign is not checked here.
    class EventPlayerEarningsIncrease : public engine::Event<int> {};
    class EventPlayerEarningsDecrease : public engine::Event<int> {};
    class EventPlayerAttack : public engine::Event<> {};

    static inline EventInitializePlayerCharacter initializePlayerCharacter;
    static inline EventSavePlayerCharacter savePlayerCharacter;
    static inline EventPlayerCharacterDataLoaded playerCharacterDataLoaded;
    // Carries no victim or killer, unlike ActorEvents::actorKilled, which passes both.
    static inline EventPlayerKilled playerKilled;
    // Independent of savePlayerCharacter: raising one does not reach the listeners of the other,
    // so saving through both takes two raises.
    static inline EventSavePlayerData savePlayerData;
    static inline EventPlayerScoreIncrease scoreIncrease;
    // The profile is the only listener of the two credit channels: raising them moves the balance.
    static inline EventPlayerEarningsIncrease playerCreditsIncrease;
    static inline EventPlayerEarningsDecrease playerCreditsDecrease;
    static inline EventPlayerAttack playerAttack;
  };

  // Scenes are loaded through KORVEX::SceneEvents; this group only names requests.
  struct Scene {
    class EventLoadNextScene : public engine::Event<int> {};
    class EventShowLoadingScreen : public engine::Event<> {};
    class EventLoadLoginScene : public engine::Event<> {};
    class EventLoginSceneLoaded : public engine::Event<bool> {};
    class EventLoadMainMenuScene : public engine::Event<> {};
    // Carries nothing, while the login and gameplay counterparts pass a bool, so one handler
    // signature does not fit all three.
    class EventMainMenuSceneLoaded : public engine::Event<> {};
    class EventSceneLoadComplete : public engine::Event<> {};
    class EventGameplaySceneLoaded : public engine::Event<bool> {};

    static inline EventLoadNextScene loadNextScene;
    static inline EventShowLoadingScreen showLoadingScreen;
    // The object says Lobby where its class says Login. Code has to use the name loadLobbyScene.
    static inline EventLoadLoginScene loadLobbyScene;
    static inline EventLoginSceneLoaded loginSceneLoaded;
    static inline EventLoadMainMenuScene loadMainMenuScene;
    // Nothing here raises this after loadMainMenuScene; whoever completes the load has to do it.
    static inline EventMainMenuSceneLoaded mainMenuSceneLoaded;
    static inline EventSceneLoadComplete sceneLoadComplete;
    static inline EventGameplaySceneLoaded gameplaySceneLoaded;
  };

  struct Effects {
    // The object comes first, then the buff. The Gameplay buff channels pass no object, so these
    // suit listeners that need to know which one is affected. Either argument can be empty by its
    // type.
    class EventApplyEffect : public engine::Event<engine::Ref<engine::SceneObject>, std::shared_ptr<BuffData>> {};
    class EventRemoveEffect : public engine::Event<engine::Ref<engine::SceneObject>, std::shared_ptr<BuffData>> {};

    static inline EventApplyEffect applyEffect;
    static inline EventRemoveEffect removeEffect;
  };

  struct UI {
    class EventFadeComplete : public engine::Event<bool> {};
    class EventSpawnMainMenuScreen : public engine::Event<> {};
    class EventShowAccountScreen : public engine::Event<> {};
    class EventSpawnInventoryCanvas : public engine::Event<> {};
    class EventShowInventoryCanvas : public engine::Event<> {};
    class EventSpawnIAPCanvas : public engine::Event<> {};
    class EventSpawnAdCanvas : public engine::Event<> {};
    class EventSpawnPrivacyPolicy : public engine::Event<> {};
    class EventDespawnPrivacyPolicy : public engine::Event<> {};
    class EventDespawnMainMenu : public engine::Event<> {};
    class EventDespawnIAPCanvas : public engine::Event<> {};
    class EventDespawnSummaryScreen : public engine::Event<> {};
    // The string comes first, then the colour. Both are whole objects, so their full headers are
    // included above.
    class EventSpawnOSM : public engine::Event<std::string, engine::Color> {};
    class EventSpawnGameOverScreen : public engine::Event<> {};
    class EventDespawnAll : public engine::Event<> {};
    class EventInventoryRefreshButtons : public engine::Event<> {};
    class EventSpawnOtherGamesCanvas : public engine::Event<> {};
    class EventSpawnRewardsLeadersCanvas : public engine::Event<> {};
    class EventDisplayPlayerUpgradeScreen : public engine::Event<bool> {};

    static inline EventFadeComplete fadeComplete;
    static inline EventSpawnMainMenuScreen spawnMainMenuScreen;
    static inline EventShowAccountScreen showAccountScreen;
    static inline EventSpawnInventoryCanvas spawnInventoryCanvas;
    // Showing and spawning are separate requests, so a listener on spawnInventoryCanvas does not
    // hear this one.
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
    // Does not raise the individual despawn channels. A screen that should react to both its own
    // request and this one needs two subscriptions.
    static inline EventDespawnAll despawnAll;
    static inline EventInventoryRefreshButtons inventoryRefreshButtons;
    static inline EventSpawnOtherGamesCanvas spawnOtherGamesCanvas;
    static inline EventSpawnRewardsLeadersCanvas spawnRewardsLeadersCanvas;
    // Unlike its neighbours, this object keeps the event prefix in its name.
    static inline EventDisplayPlayerUpgradeScreen eventDisplayPlayerUpgradeScreen;
  };

  struct User {
    class EventUserLoggedIn : public engine::Event<bool> {};
    class EventUserLoginFail : public engine::Event<std::string> {};

    static inline EventUserLoggedIn userLoggedIn;
    // Failure has its own channel with a string, so a listener on userLoggedIn alone does not
    // receive that text.
    static inline EventUserLoginFail userLoginFail;
  };
};

}  // namespace SolvaneGames::Events
