/*
 * Keeps the open screens by name, parents each one under its named layer and plays the full-screen
 * fades. The layers are looked up once, when the manager is built, and the first manager created
 * becomes the shared instance until ClearInstance. Fades reach the black screen through that
 * shared instance and use the core's coroutines to time their callbacks, so both must exist for a
 * callback to run.
 */
#include "casino/videopoker/screen_manager.h"

#include <utility>

#include "casino/videopoker/black_screen.h"
#include "casino/videopoker/constants.h"
#include "casino/videopoker/video_poker_core.h"
#include "engine/core/component_of.h"
#include "engine/core/static_reset.h"
#include "foundation/utils/scene_object_utils.h"

namespace Game::Scripts::UI {
namespace {

engine::Resettable<std::shared_ptr<ScreenManager>> registered;

std::shared_ptr<Screens::BlackScreen> RegisteredBlackScreen() {
  ScreenManager* manager = ScreenManager::Instance();
  return manager ? std::dynamic_pointer_cast<Screens::BlackScreen>(manager->GetScreen(Screens::BlackScreen::kName))
                 : nullptr;
}

}  // namespace

ScreenManager::ScreenManager(engine::Ref<engine::SceneObject> uiSystem) : uiSystem_(std::move(uiSystem)) {
  const engine::Ref<engine::SceneObject> layers =
      SceneObjectUtils::FindChildByName(uiSystem_, Constants::Layers::LAYERS);
  layers_ = engine::ComponentOf<engine::RectTransform>(layers);
  for (const char* layer : {Constants::Layers::GAME, Constants::Layers::WINDOW, Constants::Layers::HUD,
                            Constants::Layers::POPUP, Constants::Layers::BLACKSCREEN}) {
    layersByName_.emplace(layer,
                          engine::ComponentOf<engine::RectTransform>(SceneObjectUtils::FindChildByName(layers, layer)));
  }
}

std::shared_ptr<ScreenManager> ScreenManager::Create(const engine::Ref<engine::SceneObject>& uiSystem,
                                                     bool dontDestroyOnLoad) {
  auto manager = std::shared_ptr<ScreenManager>(new ScreenManager(uiSystem));
  // An earlier manager stays registered; the caller still gets the new one, which Instance does
  // not return.
  if (!registered.get()) registered = manager;
  if (dontDestroyOnLoad && uiSystem) SceneObjectUtils::SetDontDestroyOnLoad(uiSystem);
  return manager;
}

ScreenManager* ScreenManager::Instance() { return registered.get().get(); }

void ScreenManager::ClearInstance() { registered = nullptr; }

// An unknown name gives an empty reference, which AddScreen takes as leaving the screen under its
// present parent.
engine::Ref<engine::RectTransform> ScreenManager::LayerNamed(std::string_view layer) const {
  const auto found = layersByName_.find(layer);
  return found == layersByName_.end() ? engine::Ref<engine::RectTransform>() : found->second;
}

void ScreenManager::AddScreen(const std::shared_ptr<Screens::BaseScreen>& screen) {
  if (!screen) return;
  // try_emplace leaves an existing entry untouched, so the screen already open under this name
  // stays.
  if (!screens_.try_emplace(std::string(screen->ScreenName()), screen).second) {
    // The name table holds one screen per name: the newcomer goes again at once.
    if (screen->Root()) SceneObjectUtils::DestroyGameObject(screen->Root());
    return;
  }
  const engine::Ref<engine::Transform> root = screen->transform();
  if (!root) return;
  if (const engine::Ref<engine::RectTransform> layer = LayerNamed(screen->Layer())) {
    root->SetParent(layer->transform(), false);
  }
  // Last among its siblings, so the newest screen comes after those already in the layer.
  root->SetAsLastSibling();
}

std::shared_ptr<Screens::BaseScreen> ScreenManager::GetScreen(std::string_view screenName) const {
  const auto found = screens_.find(screenName);
  return found == screens_.end() ? nullptr : found->second;
}

void ScreenManager::RemoveScreen(Screens::BaseScreen& screen) {
  const auto found = screens_.find(screen.ScreenName());
  // The entry may hold the last reference to the screen: it goes after the root is dealt with.
  std::shared_ptr<Screens::BaseScreen> removed;
  // Comparing the pointer as well as the name keeps a different screen that shares the name
  // registered; only the root of the one passed in is destroyed.
  if (found != screens_.end() && found->second.get() == &screen) {
    removed = std::move(found->second);
    screens_.erase(found);
  }
  if (screen.Root()) SceneObjectUtils::DestroyGameObject(screen.Root());
}

void ScreenManager::FadeIn(std::function<void()> onComplete) {
  Fade(&Screens::BlackScreen::FadeIn, Constants::ScreenManager::FADE_IN_TIME, std::move(onComplete));
}

void ScreenManager::FadeOut(std::function<void()> onComplete) {
  Fade(&Screens::BlackScreen::FadeOut, Constants::ScreenManager::FADE_OUT_TIME, [then = std::move(onComplete)] {
    if (then) then();
    // The callback runs first and may itself remove the black screen, so it is looked up again
    // here instead of being captured when the fade began.
    if (const std::shared_ptr<Screens::BlackScreen> still = RegisteredBlackScreen()) still->Disable();
  });
}

// Shared path of both fades: enable the black screen, start its animation, then run `afterwards`
// once `seconds` have passed. The wait is timed separately from the animation, so the fade time
// constants have to match the animations' lengths. Without a registered black screen it returns at
// once and `afterwards` is not called.
void ScreenManager::Fade(void (Screens::BlackScreen::*play)(), float seconds, std::function<void()> afterwards) {
  const std::shared_ptr<Screens::BlackScreen> black = RegisteredBlackScreen();
  if (!black) return;
  black->Enable();
  ((*black).*play)();
  const engine::Ref<Components::VideoPokerCore> core = Components::VideoPokerCore::Instance();
  if (core) core->GameStartCoroutine(core->Wait(seconds, std::move(afterwards)));
}

}  // namespace Game::Scripts::UI
