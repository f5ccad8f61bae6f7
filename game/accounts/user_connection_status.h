#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class UserManager;

// Shows why the backend refused a login, in the backend's words.
class UserConnectionStatus : public engine::Behaviour {
  ENGINE_COMPONENT(UserConnectionStatus)

 public:
  // Its own label when none is set.
  engine::Ref<engine::RichTextLabel> statusText;
  engine::Ref<UserManager> userManager;

  void OnEventUserLoginFail(const std::string& error);

  void Awake() override;
  void Start() override;
};
