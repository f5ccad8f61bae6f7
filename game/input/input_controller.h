#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/static_reset.h"
#include "engine/input/key_code.h"

namespace SolvaneGames {

inline constexpr std::size_t kInputButtonCount = 10;

// What InputController copies from the input package once per frame.
struct InputSnapshot {
  float leftHorizontalAxis = 0.0f;
  float leftVerticalAxis = 0.0f;
  float rightHorizontalAxis = 0.0f;
  float rightVerticalAxis = 0.0f;
  std::array<bool, kInputButtonCount> button{};
  std::array<bool, kInputButtonCount> buttonDown{};
  std::array<bool, kInputButtonCount> buttonUp{};
  bool submitButtonDown = false;
  bool cancelButtonDown = false;
  bool ctrlButtonDown = false;
};

// The game's one sampling of player input: once per frame it copies the axes, the ten game
// buttons, the UI keys and the Control or Command keys into static values that every reader of
// the frame shares. Readers that run before it in a frame see the previous frame's values. A
// disable returns every value to its start value, so the next scene's readers see no stale press.
class InputController : public engine::Behaviour {
  ENGINE_COMPONENT(InputController)

 public:
  static constexpr std::size_t kButtonCount = kInputButtonCount;
  // The orbit camera keeps its active controller kind in it; the input state never does.
  enum class ControllerType { KeyboardMouse = 0, GameController = 1 };

  // When set, every button that went down in a frame is written to the log.
  bool debugMode = false;
  std::string leftHorizontalAxisName = "Horizontal";
  std::string leftVerticalAxisName = "Vertical";
  std::string rightHorizontalAxisName = "Right Horizontal";
  std::string rightVerticalAxisName = "Right Vertical";
  // The input package's button of each game button, "Button0" to "Button9".
  std::array<std::string, kButtonCount> buttonNames{"Button0", "Button1", "Button2", "Button3", "Button4",
                                                    "Button5", "Button6", "Button7", "Button8", "Button9"};

  // The snapshot of this frame. Button indices outside 0 to 9 read as not pressed.
  static float leftHorizontalAxis() { return state_.get().leftHorizontalAxis; }
  static float leftVerticalAxis() { return state_.get().leftVerticalAxis; }
  static float rightHorizontalAxis() { return state_.get().rightHorizontalAxis; }
  static float rightVerticalAxis() { return state_.get().rightVerticalAxis; }
  // Held this frame.
  static bool button(std::size_t index) { return index < kButtonCount && state_.get().button[index]; }
  // Went down this frame.
  static bool buttonDown(std::size_t index) { return index < kButtonCount && state_.get().buttonDown[index]; }
  // Went up this frame.
  static bool buttonUp(std::size_t index) { return index < kButtonCount && state_.get().buttonUp[index]; }
  static bool submitButtonDown() { return state_.get().submitButtonDown; }
  static bool cancelButtonDown() { return state_.get().cancelButtonDown; }
  // A Control or Command key is held.
  static bool ctrlButtonDown() { return state_.get().ctrlButtonDown; }

  // The input package's own answers, asked directly.
  static bool GetKeyDown(engine::KeyCode key);
  static bool GetKey(engine::KeyCode key);
  static bool GetKeyUp(engine::KeyCode key);
  static bool GetButtonDown(const std::string& name);
  static bool GetButton(const std::string& name);
  static bool GetButtonUp(const std::string& name);

  void Update() override;
  void OnDisable() override { state_.Reset(); }

 protected:
  // Written only by this class and its subclasses.
  static InputSnapshot& state() { return state_.get(); }

 private:
  void CheckActionKeyhelds() const;
  void CheckAxisInputs() const;
  static void ResetButtonUpDownStates();
  void CheckButtonInputs() const;
  static void CheckUIKeydowns();

  static inline engine::Resettable<InputSnapshot> state_{InputSnapshot{}};
};

// A marker of the scenes' on-screen controls; it has no behaviour.
class MobileButtons : public engine::Behaviour {
  ENGINE_COMPONENT(MobileButtons)
};

}  // namespace SolvaneGames
