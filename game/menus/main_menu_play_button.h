#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

// A menu button with sound: its click plays its object's sound from the start and enables its
// animator.
class MainMenuPlayButton : public engine::Behaviour {
  ENGINE_COMPONENT(MainMenuPlayButton)

 public:
  void OnButtonDown();

  void Awake() override;

 private:
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("OnButtonDown", &MainMenuPlayButton::OnButtonDown);
  }

  engine::Ref<engine::Button> button_;
  engine::Ref<engine::AudioSource> sound_;
  engine::Ref<engine::Animator> animator_;
};
