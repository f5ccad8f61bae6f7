#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/reset/static_reset.h"

namespace SolvaneGames::Managers {
class GameManager;
}

// The slots scene's bridge: at start it makes the "_Spindrel" host with the launcher, gives the
// scene a game manager from its template when none is set, and a fresh action canvas then and on
// every new game. The first wrapper of a run is kept; a later one destroys its own object.
class _SpindrelWrapper : public engine::Behaviour {
  ENGINE_COMPONENT(_SpindrelWrapper)

 public:
  // Also read by the slots camera: its background shows only while this is set.
  bool useMultiDisplay = true;
  engine::Ref<engine::SceneObject> actionCanvasPrefab;
  // The host made by Initialize.
  engine::Ref<engine::SceneObject> ZDSlots;
  bool initializeOnStart = true;
  engine::Ref<engine::SceneObject> gameManagerPrefab;
  // The scene's own when set there, else the one made from the template.
  engine::Ref<SolvaneGames::Managers::GameManager> gameManager;

  static inline engine::Resettable<engine::Ref<_SpindrelWrapper>> instance;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Initialize();
  // At the top level of the scene, when a template is set.
  void InstantiateActionCanvas();
  // The launcher's message: removes the game manager's casino game, when one is live.
  void InstantiateCasinoGame();
  void InitializeMultiDisplay();

 private:
  static void RegisterMembers(engine::MemberTable& table);
  bool kept() const { return instance.get().get() == this; }
};
