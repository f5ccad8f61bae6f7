#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle_group.h"

// The betting panel's play button: a click plays its object's sound and caches the bet through
// the BetWatcher on its object. The scene binds what follows (loading the game scene).
class BettingPlayButton : public engine::Behaviour {
  ENGINE_COMPONENT(BettingPlayButton)

 public:
  engine::Ref<engine::ToggleGroup> betToggleGroup;
  // Nothing reads these three.
  engine::Ref<engine::SceneObject> selectGameText;
  engine::Ref<engine::SceneObject> slotsBettingWrapper;
  std::int32_t loadSceneIndex = 2;
  // The button on its object.
  engine::Ref<engine::Button> button;

  void OnButtonDown();

  void Awake() override { button = GetComponent<engine::Button>(); }

 private:
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("OnButtonDown", &BettingPlayButton::OnButtonDown);
  }
};
