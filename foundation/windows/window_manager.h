#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "foundation/kit/simple_singleton.h"
#include "foundation/windows/window_events.h"
#include "foundation/windows/window_pool.h"

namespace KORVEX::UI::Windows {

class Window;

// A window id and the template it opens; a record for content that lists its windows.
struct WindowModel {
  std::string windowId;
  engine::Ref<engine::SceneObject> windowTemplate;
};

// One stack entry.
struct WindowModelInstance {
  std::string windowId;
  engine::Ref<engine::SceneObject> windowInstance;
};

// The scene's open windows, on a stack whose last entry is the topmost, opened from the pool
// and focused for controller navigation. It hears the window channels while enabled. Pop-ups
// all share the id `popupWindowName`, so a close by that id closes the oldest of them.
class WindowManager : public SimpleSingleton<WindowManager> {
  ENGINE_COMPONENT(WindowManager)

 public:
  // Copied into every window it opens.
  bool destroyClosedWindows = true;
  std::string _escMenuName = "GameplayMenuCanvas";
  // Open the root menu when the manager starts.
  bool escMenuIsRoot = false;
  engine::Ref<engine::AudioSource> audioOpenWindow;
  engine::Ref<engine::AudioSource> audioCloseWindow;
  engine::Ref<engine::AudioSource> audioOpenPopup;
  std::string popupWindowName = "PopupWindow";
  // The pop-up's icon per type (texture names).
  std::string infoSprite;
  std::string warnSprite;
  std::string yesNoSprite;

  const std::string& escMenuName() const { return _escMenuName; }
  const std::vector<WindowModelInstance>& windowInstances() const { return _windowInstances; }
  // The last entry's window; absent when the stack is empty.
  engine::Ref<engine::SceneObject> topmostWindow() const;

  void OpenWindow(std::string windowId);
  void CloseWindow(std::string windowId, bool destroy);
  void CloseTopmostWindow(bool destroy);
  bool IsWindowOpen(const std::string& windowId) const;
  void OpenPopupMessage(std::string title, std::string message, PopupType type, float width);
  // Titled by the type's name.
  void OpenTimedPopupMessage(const std::string& message, PopupType type, float width, float waitTime);
  // A wait time above 0 closes that very pop-up after so many seconds of real time, unless it
  // was closed before; with 0 it stays until it is closed.
  engine::Ref<engine::SceneObject> SpawnPopupMessage(const std::string& title, const std::string& message,
                                                     PopupType type, float width, float waitTime);
  void SetFocus(const engine::Ref<engine::SceneObject>& window);
  void SetFocusTopmost();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void OnWindowDestroyed(Window& window);
  void Push(const std::string& windowId, engine::SceneObject& window, bool destroyOnClose);
  void CloseEntry(std::vector<WindowModelInstance>::iterator entry, bool destroy);
  engine::Routine ClosePopupAfter(engine::Ref<engine::SceneObject> popup, float waitTime);

  std::vector<WindowModelInstance> _windowInstances;
  engine::Ref<WindowPool> _windowPool;
};

}  // namespace KORVEX::UI::Windows
