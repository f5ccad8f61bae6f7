#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/accounts/social_manager_panel.h"

namespace Drennic {

// The demo screens switch their panels exactly as the game's account screens do.
using DrennicDemoPanel = SocialManagerPanel;

// The base of the backend's demo screens: a login panel that opens `panelMenu` once signed in.
class DrennicDemoScene : public DrennicDemoPanel {
  ENGINE_COMPONENT(DrennicDemoScene)

 public:
  engine::Ref<engine::RichTextInputField> loginUsername;
  engine::Ref<engine::RichTextInputField> loginPassword;
  engine::Ref<engine::RichTextLabel> loginError;
  engine::Ref<engine::Animator> panelMenu;

  void OnEnable() override;

  // Signs in with the game's account class.
  virtual void UserLogin();
  void UserLogout();

 protected:
  virtual void OnLoginResult(bool success, const std::string& error);
};

}  // namespace Drennic
