#pragma once

#include <string>

#include "engine/core/event.h"

namespace KORVEX::UI::Windows {

class Window;

enum class PopupType { Information = 0, Question = 1, Warning = 2 };

namespace Events {

class EventWindowOpen : public engine::Event<std::string> {};
// Window id, destroy flag.
class EventWindowClose : public engine::Event<std::string, bool> {};
class EventTopmostWindowClose : public engine::Event<bool> {};
// The window whose destroy is taking effect; it still answers during the raise.
class EventWindowDestroyed : public engine::Event<Window&> {};
// Title, message, type, width.
class EventPopupMessageOpen : public engine::Event<std::string, std::string, PopupType, float> {};
class EventTimedPopupMessageOpen : public engine::Event<std::string, std::string, PopupType, float> {};

// The window system's channels: scene content raises them through WindowEventTrigger, Window
// and PopupWindowTrigger, and the scene's WindowManager hears them while it is enabled.
struct WindowEvents {
  enum class Actions { Show = 0, Hide = 1 };

  static inline EventWindowOpen openWindow;
  static inline EventWindowClose closeWindow;
  static inline EventTopmostWindowClose closeTopmostWindow;
  static inline EventWindowDestroyed destroyWindow;
  static inline EventPopupMessageOpen openPopupMessage;
  // Nothing raises or hears it.
  static inline EventTimedPopupMessageOpen openTimedPopupMessage;
};

}  // namespace Events

}  // namespace KORVEX::UI::Windows
