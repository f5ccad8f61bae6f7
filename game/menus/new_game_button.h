#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/scene_event.h"

// Starts a new game: the scene's main menu hides itself, startNewGame is raised, then `onClick`.
// With `autoRegisterClick` it hears the click of the button on its object while enabled.
class NewGameButton : public engine::Behaviour {
  ENGINE_COMPONENT(NewGameButton)

 public:
  bool autoRegisterClick = false;
  engine::SceneEvent<> onClick;

  void OnClick();

  void OnEnable() override;
  void OnDisable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table) { table.RegisterMessage("OnClick", &NewGameButton::OnClick); }
};

// Invokes `onNewGame` at every startNewGame while it is enabled.
class NewGameListener : public engine::Behaviour {
  ENGINE_COMPONENT(NewGameListener)

 public:
  engine::SceneEvent<> onNewGame;

  void StartNewGame() { onNewGame.Invoke(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("StartNewGame", &NewGameListener::StartNewGame);
  }
};
