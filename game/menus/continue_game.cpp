/*
 * Raises a load of the active scene and, at each load reported while enabled, compares the loaded
 * scene's build index with the remembered one to choose between starting the continuation and
 * refilling `continues`.
 */
#include "game/menus/continue_game.h"

#include "foundation/scenes/scene_events.h"

void ContinueGame::OnEnable() {
  engine::SceneManager::sceneLoaded.Add(*this, &ContinueGame::OnSceneLoaded);
  currentSceneBuildIndex = engine::SceneManager::GetActiveScene().buildIndex();
}

void ContinueGame::OnDisable() { engine::SceneManager::sceneLoaded.Remove(*this, &ContinueGame::OnSceneLoaded); }

void ContinueGame::OnContinueGame(std::int32_t /*price*/) {
  KORVEX::SceneEvents::loadSceneByIndex.Raise(engine::SceneManager::GetActiveScene().buildIndex());
}

void ContinueGame::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode /*mode*/) {
  if (scene.buildIndex() == currentSceneBuildIndex && isContinuing && !continuation_) {
    continuation_ = StartRoutine(Continuation());
  } else {
    continues = maxContinues;
  }
  // Updated only after the comparison above, which needs the index from before this load.
  currentSceneBuildIndex = scene.buildIndex();
}

// Marks the continuation as under way; it changes nothing.
engine::Routine ContinueGame::Continuation() { co_await engine::NextFrame(); }
