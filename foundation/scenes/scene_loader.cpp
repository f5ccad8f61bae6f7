/*
 * Turns requests from event channels or direct calls into asynchronous scene loads. RequestLoad
 * starts the operation with activation held back; a silent load goes straight to Progress, while a
 * visible one raises showLoadingScreen, whose handler fades the canvas in before Progress starts.
 * Progress lets the scene activate, then clears isLoading_, the flag that gates new requests.
 * Start must run before a visible load is requested, because the loader hears its own
 * showLoadingScreen channel only after Listen.
 */
#include "foundation/scenes/scene_loader.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/scalar_math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "foundation/kit/claim_instance.h"
#include "foundation/scenes/scene_events.h"

namespace KORVEX {

namespace {
// The platform's load stops reporting progress here while activation is held back.
constexpr float kActivationProgress = 0.9f;

// The channels the loader hears, each with its handler: listening and stopping walk this one list.
template <class Visit>
void ForEachChannel(Visit&& visit) {
  visit(SceneEvents::loadSceneByIndex, &SceneLoader::LoadSceneByIndex);
  visit(SceneEvents::loadSceneByIndexSilent, &SceneLoader::LoadSceneByIndexSilent);
  // LoadSceneAdditive is overloaded, so the cast picks the version taking a build index.
  visit(SceneEvents::loadScenenByIndexAdditive,
        static_cast<void (SceneLoader::*)(int)>(&SceneLoader::LoadSceneAdditive));
  visit(SceneEvents::loadScenenByIndexAdditiveSilent, &SceneLoader::LoadSceneAdditiveSilent);
  visit(SceneEvents::unloadSceneByIndex, &SceneLoader::UnloadSceneByIndex);
  visit(SceneEvents::showLoadingScreen, &SceneLoader::OnEventShowLoadingScreen);
  visit(SceneEvents::sceneLoadComplete, &SceneLoader::OnEventLoadComplete);
  visit(SceneEvents::sceneLoadFail, &SceneLoader::OnEventLoadFail);
}
}  // namespace

void SceneLoader::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("LoadSceneByIndex", &SceneLoader::LoadSceneByIndex);
  table.RegisterMessage("LoadSceneByName", &SceneLoader::LoadSceneByName);
  table.RegisterMessage("OnHideLoadingScreen", &SceneLoader::OnHideLoadingScreen);
  table.RegisterMessage("OnQuitPlaying", &SceneLoader::OnQuitPlaying);
  table.RegisterMessage("SelfDestruct", &SceneLoader::SelfDestruct);
}

int SceneLoader::currentSceneIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }

engine::Scene SceneLoader::activeScene() const { return engine::SceneManager::GetActiveScene(); }

void SceneLoader::Awake() {
  SceneLoader* replaced = instance_.get().get();
  if (replaced && isExpired_) {
    // The old loader answers until the end of the frame; it must not start a load meanwhile.
    replaced->StopListening();
    engine::Destroy(replaced->sceneObject());
    // Emptied by hand, since the destroy is not immediate and the claim below needs a free slot.
    instance_ = nullptr;
  }
  if (!ClaimInstance(instance_, *this, Refused::Object)) return;
  // A Single load destroys the objects of the old scene; a loader kept across it can run Progress
  // to the end and raise the completion.
  if (dontDestroyOnLoad) engine::DontDestroyOnLoad(sceneObject());
}

void SceneLoader::Start() {
  // A refused loader waits for its destroy at the end of the frame without taking part.
  if (instance_.get().get() != this) return;
  if (loadingCanvas) canvasGroup_ = loadingCanvas->GetComponent<engine::CanvasGroup>();
  // A canvas group that began at 1 would count as already shown, and the first load would skip its
  // fade-in.
  SetOpacity(0.0f);
  Listen();
  // Must follow Listen, as this loader is the one to answer the request.
  if (loadMainMenuOnStart) SceneEvents::loadSceneByIndex.Raise(mainMenuSceneIndex);
}

void SceneLoader::OnDestroy() { StopListening(); }

void SceneLoader::Listen() {
  ForEachChannel([this](auto& channel, auto handler) { channel.Add(*this, handler); });
}

void SceneLoader::StopListening() {
  ForEachChannel([this](auto& channel, auto) { channel.RemoveAll(*this); });
}

void SceneLoader::LoadSceneByIndex(int buildIndex) { RequestLoad(buildIndex, engine::LoadSceneMode::Single, false); }
void SceneLoader::LoadSceneByIndexSilent(int buildIndex) {
  RequestLoad(buildIndex, engine::LoadSceneMode::Single, true);
}
void SceneLoader::LoadSceneByName(const std::string& sceneName) {
  RequestLoad(sceneName, engine::LoadSceneMode::Single, false);
}
void SceneLoader::LoadSceneAdditive(int buildIndex) { RequestLoad(buildIndex, engine::LoadSceneMode::Additive, false); }
void SceneLoader::LoadSceneAdditive(const std::string& sceneName) {
  RequestLoad(sceneName, engine::LoadSceneMode::Additive, false);
}
void SceneLoader::LoadSceneAdditiveSilent(int buildIndex) {
  RequestLoad(buildIndex, engine::LoadSceneMode::Additive, true);
}

void SceneLoader::RequestLoad(SceneTarget target, engine::LoadSceneMode mode, bool silent) {
  if (isLoading_) return;
  // Set before the start events, so a load requested by one of their listeners is dropped instead
  // of nested in this one.
  isLoading_ = true;
  SceneEvents::sceneLoadStarted.Raise();
  eventLoadStart.Invoke();
  sceneLoadOperation_ =
      std::visit([mode](const auto& scene) { return engine::SceneManager::LoadSceneAsync(scene, mode); }, target);
  if (!sceneLoadOperation_) {
    // Cleared before the failure is raised, so a listener can request another load at once.
    isLoading_ = false;
    SceneEvents::sceneLoadFail.Raise();
    return;
  }
  // Keeps the new scene from appearing before Progress runs, which for a visible load means after
  // the fade-in.
  sceneLoadOperation_.SetAllowSceneActivation(false);
  if (silent) {
    StartProgress(true);
  } else {
    SceneEvents::showLoadingScreen.Raise();
  }
}

void SceneLoader::UnloadSceneByIndex(int buildIndex) {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    if (engine::SceneManager::GetSceneAt(i).buildIndex() == buildIndex) {
      engine::SceneManager::UnloadSceneAsync(buildIndex);
      return;
    }
  }
}

void SceneLoader::OnEventShowLoadingScreen() {
  if (fadeInRoutine_.IsRunning()) return;
  if (opacity() == 1.0f) {
    // No fade-in will start the progress display, so a load under way would never activate.
    if (isLoading_) StartProgress(false);
    return;
  }
  // A fade-out still running from the last load would end by hiding this load's screen.
  StopRoutine(fadeOutRoutine_);
  fadeInRoutine_ = StartRoutine(FadeIn());
}

void SceneLoader::OnHideLoadingScreen() { fadeOutRoutine_ = StartRoutine(FadeOut()); }

void SceneLoader::OnEventLoadComplete() { eventLoadSuccess.Invoke(); }

void SceneLoader::OnEventLoadFail() { eventLoadFail.Invoke(); }

void SceneLoader::OnQuitPlaying() { SetExpired(true); }

void SceneLoader::SelfDestruct() { engine::Destroy(sceneObject()); }

void SceneLoader::StartProgress(bool silent) {
  // A routine already running keeps its own silent setting: showing the screen during a silent
  // load does not start a second one.
  if (progressRoutine_.IsRunning()) return;
  progressRoutine_ = StartRoutine(Progress(silent));
}

engine::Routine SceneLoader::FadeIn() {
  co_await Fade(fadeInCurve, 0.0f);
  // The fade loop ends before evaluating the curve at 1, and OnEventShowLoadingScreen takes
  // exactly 1.0 as fully shown.
  SetOpacity(1.0f);
  fadeInRoutine_ = {};
  // A fade-in raised from outside a load has no load to follow.
  if (isLoading_) StartProgress(false);
}

engine::Routine SceneLoader::FadeOut() {
  co_await Fade(fadeOutCurve, 1.0f);
  SetOpacity(0.0f);
  SetCanvasEnabled(false);
}

engine::Routine SceneLoader::Fade(const engine::AnimationCurve& curve, float startOpacity) {
  SetOpacity(startOpacity);
  SetCanvasEnabled(true);
  const float begin = engine::Time::realtimeSinceStartup();
  // With a fadeTime of 2, half a second in evaluates the curve at 0.25. A fadeTime of zero skips
  // the loop, so nothing is divided by it and the caller sets the final opacity directly.
  for (float elapsed = 0.0f; elapsed < fadeTime; elapsed = engine::Time::realtimeSinceStartup() - begin) {
    SetOpacity(curve.Evaluate(elapsed / fadeTime));
    co_await engine::NextFrame();
  }
}

engine::Routine SceneLoader::Progress(bool silent) {
  float highestShown = 0.0f;
  while (!sceneLoadOperation_.isDone()) {
    const float progress = sceneLoadOperation_.progress();
    if ((!silent && progressBar) || progressImage) {
      // A reported 0.45 becomes 0.45 / 0.9 = 0.5. A frame of 0.02 seconds then adds that share of
      // the remainder, 0.5 + 0.5 * 0.02 = 0.51. The comparison uses the value without this
      // addition.
      const float shown = engine::Clamp01(progress / kActivationProgress);
      if (shown > highestShown) {
        highestShown = shown;
        const float frame = engine::Clamp01(engine::Time::unscaledDeltaTime());
        ShowProgress(engine::Clamp01(shown + (1.0f - shown) * frame));
      }
    }
    if (progress >= kActivationProgress) {
      // Lets the held load finish; the loop goes on until isDone confirms it.
      sceneLoadOperation_.SetAllowSceneActivation(true);
      ShowProgress(1.0f);
    }
    co_await engine::NextFrame();
  }
  // Forgotten first: a listener of the completion may begin the next load at once.
  progressRoutine_ = {};
  isLoading_ = false;
  SceneEvents::sceneLoadComplete.Raise();
}

// Without a canvas group this reads 0, so a visible load still waits out the fade-in before
// Progress starts.
float SceneLoader::opacity() const { return canvasGroup_ ? canvasGroup_->alpha : 0.0f; }

void SceneLoader::SetOpacity(float opacity) {
  if (canvasGroup_) canvasGroup_->alpha = opacity;
}

void SceneLoader::SetCanvasEnabled(bool enabled) {
  if (loadingCanvas) loadingCanvas->SetEnabled(enabled);
}

void SceneLoader::ShowProgress(float progress) {
  if (progressImage) progressImage->SetFillAmount(progress);
  if (progressBar) progressBar->SetValue(progress);
}

}  // namespace KORVEX
