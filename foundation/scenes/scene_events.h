#pragma once

#include "engine/core/event.h"

namespace KORVEX {

// The channels of every scene change. Callers ask for a scene by raising a load channel; the
// scene loader hears them. Channels that nobody raises or hears belong to the interface all the
// same. Each reset its listeners whenever a Runtime is constructed.
struct SceneEvents {
  using EventShowLoadingScreen = engine::Event<>;
  using EventLoadSceneByIndex = engine::Event<int>;
  using EventLoadSceneByIndexSilent = engine::Event<int>;
  using EventLoadScenenByIndexAdditive = engine::Event<int>;
  using EventLoadScenenByIndexAdditiveSilent = engine::Event<int>;
  using EventLoadLobbyScene = engine::Event<>;
  using EventLoadMainMenuScene = engine::Event<>;
  using EventLobbySceneLoaded = engine::Event<>;
  using EventSceneLoadStarted = engine::Event<>;
  using EventSceneLoadComplete = engine::Event<>;
  using EventSceneLoadFail = engine::Event<>;
  using EventGameplaySceneLoaded = engine::Event<>;
  using EventUnloadSceneByIndex = engine::Event<int>;

  static inline EventShowLoadingScreen showLoadingScreen;
  static inline EventLoadSceneByIndex loadSceneByIndex;
  static inline EventLoadSceneByIndexSilent loadSceneByIndexSilent;
  static inline EventLoadScenenByIndexAdditive loadScenenByIndexAdditive;
  static inline EventLoadScenenByIndexAdditiveSilent loadScenenByIndexAdditiveSilent;
  static inline EventLoadLobbyScene loadLobbyScene;
  static inline EventLoadMainMenuScene loadMainMenuScene;
  static inline EventLobbySceneLoaded lobbySceneLoaded;
  static inline EventSceneLoadStarted sceneLoadStarted;
  static inline EventSceneLoadComplete sceneLoadComplete;
  static inline EventSceneLoadFail sceneLoadFail;
  static inline EventGameplaySceneLoaded gameplaySceneLoaded;
  static inline EventUnloadSceneByIndex unloadSceneByIndex;
};

}  // namespace KORVEX
