#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

class UserManager;

// Opens a web page with the platform's open-address service on a click of its own button. This
// build runs the Android path: a set `androidOverride` replaces `URL` for good.
class URLClick : public engine::Behaviour {
  ENGINE_COMPONENT(URLClick)

 public:
  std::string URL;
  std::string androidOverride;
  // For other platforms; not read.
  std::string iosOverride;
  std::string standaloneOverride;

  void OpenLink();

  void Awake() override;
};

// The how-to-play button: keeps its animator's "Wobble" off every frame, and a click asks the
// login manager to save the player's data.
class HowToPlayButtonAnimator : public engine::Behaviour {
  ENGINE_COMPONENT(HowToPlayButtonAnimator)

 public:
  void Awake() override;
  void Update() override;

 private:
  void OnClick();

  engine::Ref<engine::Animator> animator_;
  engine::Ref<UserManager> _userManager;
};

// A tab button: a click of its own button hides every tab, then shows its own.
class SelectedTabHighlight : public engine::Behaviour {
  ENGINE_COMPONENT(SelectedTabHighlight)

 public:
  engine::Ref<engine::SceneObject> myTab;
  std::vector<engine::Ref<engine::SceneObject>> tabs;

  void Awake() override;

 private:
  void OnClick();
};

// Shows `obj` on one call and hides it on the next, beginning with `flag`.
class SetActive : public engine::Behaviour {
  ENGINE_COMPONENT(SetActive)

 public:
  engine::Ref<engine::SceneObject> obj;
  bool flag = true;

  void ActivateObject();
};

// Keeps its own button usable exactly while every field of `inputs` holds more than white space.
class FormSubmitButton : public engine::Behaviour {
  ENGINE_COMPONENT(FormSubmitButton)

 public:
  std::vector<engine::Ref<engine::InputFieldControl>> inputs;

  void Awake() override { button_ = GetComponent<engine::Button>(); }
  void Update() override;

 private:
  engine::Ref<engine::Button> button_;
};
