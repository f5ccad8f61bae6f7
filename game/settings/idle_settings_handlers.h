/*
 * Declares three components that each register a change message and answer it with an empty
 * method, so a control wired to one has a receiver and no setting changes.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// Settings controls that a screen may carry but that change nothing.
class ActionPlay_UseLookSpring : public engine::Behaviour {
  ENGINE_COMPONENT(ActionPlay_UseLookSpring)

 public:
  void OnToggleChange() {}

 private:
  static void RegisterMembers(engine::MemberTable& table) {
    // The text is the name the handler is registered under, so it must match the message the
    // control sends.
    table.RegisterMessage("OnToggleChange", &ActionPlay_UseLookSpring::OnToggleChange);
  }
};

class TurnSpeed_Aim : public engine::Behaviour {
  ENGINE_COMPONENT(TurnSpeed_Aim)

 public:
  void OnSliderChange() {}

 private:
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("OnSliderChange", &TurnSpeed_Aim::OnSliderChange);
  }
};

class TurnSpeed_Normal : public engine::Behaviour {
  ENGINE_COMPONENT(TurnSpeed_Normal)

 public:
  void OnSliderChange() {}

 private:
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("OnSliderChange", &TurnSpeed_Normal::OnSliderChange);
  }
};
