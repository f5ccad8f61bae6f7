#pragma once

#include <string>
#include <variant>

#include "engine/core/async_operation.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scene_event.h"
#include "engine/core/scene_manager.h"
#include "engine/core/static_reset.h"
#include "engine/math/animation_curve.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class Slider;
}  // namespace engine

namespace KORVEX {

// Performs every scene change, one asynchronous load at a time, driven by SceneEvents. A load
// that is not silent fades the loading screen in, follows the load on the progress display and
// leaves the screen fully shown until OnHideLoadingScreen. Requests made while a load is under
// way are dropped. The first loader stays; a later one destroys its own object unless the kept
// one was marked expired, in which case it takes over. Fades and progress run on real time.
class SceneLoader : public engine::Behaviour {
  ENGINE_COMPONENT(SceneLoader)

 public:
  bool dontDestroyOnLoad = true;
  int mainMenuSceneIndex = 1;
  bool loadMainMenuOnStart = false;
  int loginSceneIndex = 2;
  // Its object carries the canvas group whose opacity the fades set.
  engine::Ref<engine::Canvas> loadingCanvas;
  float fadeTime = 1.0f;
  engine::AnimationCurve fadeInCurve;
  engine::AnimationCurve fadeOutCurve;
  engine::Ref<engine::Slider> progressBar;
  engine::Ref<engine::Image> progressImage;
  engine::SceneEvent<> eventLoadStart;
  engine::SceneEvent<> eventLoadSuccess;
  engine::SceneEvent<> eventLoadFail;

  static engine::Ref<SceneLoader> instance() { return instance_.get(); }
  static bool isExpired() { return isExpired_; }
  static void SetExpired(bool expired) { isExpired_ = expired; }
  static int currentSceneIndex();
  engine::Scene activeScene() const;

  bool isLoading() const { return isLoading_; }
  const engine::AsyncOperation& sceneLoadOperation() const { return sceneLoadOperation_; }
  const engine::Ref<engine::CanvasGroup>& canvasGroup() const { return canvasGroup_; }

  void LoadSceneByIndex(int buildIndex);
  void LoadSceneByIndexSilent(int buildIndex);
  void LoadSceneByName(const std::string& sceneName);
  void LoadSceneAdditive(int buildIndex);
  void LoadSceneAdditive(const std::string& sceneName);
  void LoadSceneAdditiveSilent(int buildIndex);
  // Not gated by a load under way; an index that is not loaded does nothing.
  void UnloadSceneByIndex(int buildIndex);

  void OnEventShowLoadingScreen();
  void OnHideLoadingScreen();
  void OnEventLoadComplete();
  void OnEventLoadFail();
  void OnQuitPlaying();
  void SelfDestruct();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  using SceneTarget = std::variant<int, std::string>;

  static void RegisterMembers(engine::MemberTable& table);

  void Listen();
  void StopListening();
  void RequestLoad(SceneTarget target, engine::LoadSceneMode mode, bool silent);
  void StartProgress(bool silent);
  engine::Routine FadeIn();
  engine::Routine FadeOut();
  engine::Routine Fade(const engine::AnimationCurve& curve, float startOpacity);
  engine::Routine Progress(bool silent);
  float opacity() const;
  void SetOpacity(float opacity);
  void SetCanvasEnabled(bool enabled);
  void ShowProgress(float progress);

  static inline engine::Resettable<engine::Ref<SceneLoader>> instance_;
  static inline engine::Resettable<bool> isExpired_{false};

  bool isLoading_ = false;
  engine::AsyncOperation sceneLoadOperation_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::RoutineHandle fadeInRoutine_;
  engine::RoutineHandle fadeOutRoutine_;
  engine::RoutineHandle progressRoutine_;
};

}  // namespace KORVEX
