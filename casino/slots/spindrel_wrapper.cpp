/*
 * Builds the slots scene's launcher host, game manager and action canvas for the one wrapper that
 * holds the shared instance. Awake settles which copy is kept, Start does the building for that
 * copy alone, and the new-game event later brings in further canvases. The launcher gets back to
 * its wrapper through a static reference and a message sent by name.
 */
#include "casino/slots/spindrel_wrapper.h"

#include "casino/slots/multi_display.h"
#include "casino/slots/spindrel.h"
#include "engine/core/instantiate.h"
#include "foundation/events/game_events.h"
#include "foundation/kit/claim_instance.h"
#include "game/managers/game_manager.h"

using SolvaneGames::Events::GameEvents;

void _SpindrelWrapper::RegisterMembers(engine::MemberTable& table) {
  // The launcher sends this exact name without requiring a receiver, so a mismatch would go
  // unnoticed.
  table.RegisterMessage("InstantiateCasinoGame", &_SpindrelWrapper::InstantiateCasinoGame);
}

void _SpindrelWrapper::Awake() { KORVEX::ClaimInstance(instance, *this, KORVEX::Refused::Object); }

void _SpindrelWrapper::Start() {
  // A refused copy still starts in the frame its object goes; it must make nothing.
  if (!kept()) return;
  if (useMultiDisplay) InitializeMultiDisplay();
  GameEvents::Gameplay::startNewGame.Add(*this, &_SpindrelWrapper::InstantiateActionCanvas);
  if (initializeOnStart) Initialize();
}

void _SpindrelWrapper::OnDestroy() {
  // A refused copy also comes through here, without having subscribed in Start.
  GameEvents::Gameplay::startNewGame.Remove(*this, &_SpindrelWrapper::InstantiateActionCanvas);
}

void _SpindrelWrapper::Initialize() {
  ZDSlots = engine::CreateObject("_Spindrel");
  ZDSlots->AddComponent<ZoltraneDynamics::_Spindrel>();
  // The launcher's Update sends its message through this reference.
  ZoltraneDynamics::_Spindrel::wrapper = *this;
  if (!gameManager && gameManagerPrefab) {
    engine::SceneObject& created = engine::Instantiate(gameManagerPrefab);
    gameManager = created.GetComponent<SolvaneGames::Managers::GameManager>();
    created.SetName("_GameManager");
    created.SetActive(true);
  }
  InstantiateActionCanvas();
}

void _SpindrelWrapper::InstantiateActionCanvas() {
  if (actionCanvasPrefab) engine::Instantiate(actionCanvasPrefab);
}

void _SpindrelWrapper::InstantiateCasinoGame() {
  if (gameManager && gameManager->casinoGame) engine::Destroy(gameManager->casinoGame);
}

void _SpindrelWrapper::InitializeMultiDisplay() { ActivateDisplays(); }
