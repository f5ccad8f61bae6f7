#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Game::Scripts::UI::Widgets {

// Wraps one button object of a screen: while enabled a press plays "ToPressedTransition", runs
// the handler and then the press sound; while disabled presses are ignored and its image is at
// half alpha. Made shared, so a press after the screen is gone does nothing.
class GenericButton : public std::enable_shared_from_this<GenericButton> {
 public:
  explicit GenericButton(engine::Ref<engine::SceneObject> buttonObject) : root_(std::move(buttonObject)) {}
  virtual ~GenericButton() = default;

  // The press sound is always "POKER_CHIP_1"; `soundId` does not choose it.
  virtual void Intialize(std::function<void()> onPressed, std::string_view soundId);
  void SetButtonImage(const engine::Ref<engine::RawImage>& image);
  void DisableButton();
  void EnableButton();

  bool Enabled() const { return enabled_; }
  const engine::Ref<engine::SceneObject>& Root() const { return root_; }
  const engine::Ref<engine::Button>& UiButton() const { return button_; }

 protected:
  // Adds the handler to the button's clicks; it runs while this wrapper lives.
  void OnClick(std::function<void(GenericButton&)> handler);

  engine::Ref<engine::SceneObject> root_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::Button> button_;
  engine::Ref<engine::RawImage> buttonImage_;
  std::string pressedTransition_ = "ToPressedTransition";
  bool enabled_ = true;
};

// The sound icon: "On" shown and "Off" hidden for true, the reverse for false. A press runs the
// handler while enabled, with no sound or animation of its own.
class ToggleButton : public GenericButton {
 public:
  explicit ToggleButton(engine::Ref<engine::SceneObject> iconObject);

  void Intialize(std::function<void()> onPressed, std::string_view soundId) override;
  void Toggle(bool torf);
  bool Toggled() const { return toggleStatus_; }
  void SetToggled(bool torf) { Toggle(torf); }

 private:
  engine::Ref<engine::SceneObject> on_;
  engine::Ref<engine::SceneObject> off_;
  bool toggleStatus_ = true;
};

}  // namespace Game::Scripts::UI::Widgets
