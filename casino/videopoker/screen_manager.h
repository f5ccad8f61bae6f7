#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "casino/videopoker/base_screen.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Game::Scripts::UI::Screens {
class BlackScreen;
}

namespace Game::Scripts::UI {

// Keeps the open screens by name on the five layers ("Game", "Window", "HUD", "Popup",
// "Blackscreen") under the UI root's "Layers", and fades the black screen between them. The core
// that makes it clears the registration when it goes.
class ScreenManager : public std::enable_shared_from_this<ScreenManager> {
 public:
  // Registers the new manager when none is registered.
  static std::shared_ptr<ScreenManager> Create(const engine::Ref<engine::SceneObject>& uiSystem,
                                               bool dontDestroyOnLoad);
  static ScreenManager* Instance();
  static void ClearInstance();

  // Opens a screen of that type unless one of its name is open: a second open is ignored.
  template <class S>
  std::shared_ptr<S> Open() {
    if (GetScreen(S::kName)) return nullptr;
    std::shared_ptr<S> screen = Screens::BaseScreen::Make<S>();
    AddScreen(screen);
    return screen;
  }
  // Registers the screen under its name and puts it last under its layer, so it draws above the
  // others there; none, or a name already registered, is ignored.
  void AddScreen(const std::shared_ptr<Screens::BaseScreen>& screen);
  std::shared_ptr<Screens::BaseScreen> GetScreen(std::string_view screenName) const;
  // Unregisters the screen and destroys its root.
  void RemoveScreen(Screens::BaseScreen& screen);

  // Shows the black screen and fades it in; 1 s later runs the completion. It stays shown.
  void FadeIn(std::function<void()> onComplete);
  // Shows the black screen and fades it out; 1 s later runs the completion and hides it.
  void FadeOut(std::function<void()> onComplete);

  engine::Ref<engine::RectTransform> LayerNamed(std::string_view layer) const;

 private:
  explicit ScreenManager(engine::Ref<engine::SceneObject> uiSystem);
  // Shows the black screen, plays its fade and runs `afterwards` `seconds` later on the core.
  void Fade(void (Screens::BlackScreen::*play)(), float seconds, std::function<void()> afterwards);

  engine::Ref<engine::SceneObject> uiSystem_;
  engine::Ref<engine::RectTransform> layers_;
  std::map<std::string, engine::Ref<engine::RectTransform>, std::less<>> layersByName_;
  std::map<std::string, std::shared_ptr<Screens::BaseScreen>, std::less<>> screens_;
};

}  // namespace Game::Scripts::UI
