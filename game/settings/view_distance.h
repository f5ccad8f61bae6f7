#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

class UserManager;
namespace SolvaneGames::Managers {
class PlayerManager;
}

// The view-distance slider: while a login manager exists, a change becomes the profile's view
// distance.
class View_Distance : public engine::Behaviour {
  ENGINE_COMPONENT(View_Distance)

 public:
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;
  engine::Ref<UserManager> userManager;

  void OnSliderChange();

  void Awake() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
};
