#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

class UserManager;

namespace SolvaneGames {
class PlayerInfo;
}

// The older form of SolvaneGames::PrefsField, still placed by some screens: one local-preference
// key shown on the check box or slider of the value-change listener on its object, and stored as
// text.
class PrefsField : public engine::Behaviour {
  ENGINE_COMPONENT(PrefsField)

 public:
  std::string SettingKey;
  // The value last shown; SaveUserPref stores it.
  std::string DataValue;
  engine::Ref<UserManager> userManager;
  engine::Ref<SolvaneGames::PlayerInfo> profile;

  // A box with no readable stored flag is checked; a slider with no readable stored number takes
  // the profile's value for its key, and stays as it is without a profile or login manager.
  void GetUserPref();
  void SaveUserPref();

  void OnEnable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  float ProfileValue() const;
};
