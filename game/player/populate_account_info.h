#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/static_reset.h"
#include "engine/ui/button.h"

class UserManager;

// Fills the login manager's account panel from the signed-in account; it sits on the login
// manager's object or one of its descendants that is active before the panel opens.
class PopulateAccountInfo : public engine::Behaviour {
  ENGINE_COMPONENT(PopulateAccountInfo)

 public:
  engine::Ref<engine::Button> updateAccountButton;
  engine::Ref<UserManager> userManager;

  // The last one created.
  static engine::Ref<PopulateAccountInfo> Instance() { return instance_.get(); }

  // Fills the account panel from the signed-in account; for the guest nothing of it is usable.
  void Populate();

  void Awake() override;

 private:
  static inline engine::Resettable<engine::Ref<PopulateAccountInfo>> instance_;
};
