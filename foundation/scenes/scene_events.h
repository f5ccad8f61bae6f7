#pragma once

#include "engine/core/event.h"

namespace KORVEX {

// The channels of every scene change. Callers ask for a scene by raising a load channel; the
// scene loader hears them. Channels that nobody raises or hears belong to the interface all the
// same. Each reset its listeners whenever a Runtime is constructed.
struct SceneEvents {
  class EventShowLoadingScreen : public engine::Event<> {};
  class EventLoadSceneByIndex : public engine::Event<int> {};
  class EventLoadSceneByIndexSilent : public engine::Event<int> {};
  class EventLoadScenenByIndexAdditive : public engine::Event<int> {};
  class EventLoadScenenByIndexAdditiveSilent : public engine::Event<int> {};
  class EventLoadLobbyScene : public engine::Event<> {};
  class EventLoadMainMenuScene : public engine::Event<> {};
  class EventLobbySceneLoaded : public engine::Event<> {};
  class EventSceneLoadStarted : public engine::Event<> {};
  class EventSceneLoadComplete : public engine::Event<> {};
  class EventSceneLoadFail : public engine::Event<> {};
  class EventGameplaySceneLoaded : public engine::Event<> {};
  class EventUnloadSceneByIndex : public engine::Event<int> {};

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
