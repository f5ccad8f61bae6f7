#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class UserManager;

// The leaderboard panel: when created it hands its rows' container, template, icons and loading
// indicator to the login manager and registers itself there; each time it is enabled it removes
// the rows shown before and, when asked, loads the board at once.
class LeaderboardFields : public engine::Behaviour {
  ENGINE_COMPONENT(LeaderboardFields)

 public:
  engine::Ref<engine::SceneObject> loadingText;
  engine::Ref<engine::SceneObject> leaderboardEntryContainer;
  engine::Ref<engine::SceneObject> leaderboardEntryStamp;
  std::string firstPlaceIcon;
  std::string secondPlaceIcon;
  std::string thirdPlaceIcon;
  bool loadLeadersOnEnable = false;
  engine::Ref<UserManager> userManager;

  void Awake() override;
  void OnEnable() override;
};

// Loads the board `loadDelay` seconds after each click of the button on its object.
class LeaderboardButton : public engine::Behaviour {
  ENGINE_COMPONENT(LeaderboardButton)

 public:
  float loadDelay = 2.0f;
  engine::Ref<UserManager> userManager;

  void OnButtonClick();

  void Awake() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
};

// Posts the profile's score (bound in a scene).
class SaveLeaderboardScore : public engine::Behaviour {
  ENGINE_COMPONENT(SaveLeaderboardScore)

 public:
  engine::Ref<UserManager> userManager;

  void SaveScore();

  void Awake() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
};
