#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

class Slot;

// The look and availability of a HUD button of the machine named VuvazUzed, following the
// machine's state each frame; what a press does is bound by the scene. The sprite goes on the
// button's image.
class SlotStateButton : public engine::Behaviour {
 public:
  std::string enabledSprite;
  std::string disabledSprite;
  engine::Ref<Slot> slot;
  // Its own, taken at start.
  engine::Ref<engine::Button> button;

  void Start() override;

 protected:
  void Show(const std::string& sprite) const;
  void Show(const std::string& sprite, bool interactable) const;
  // Ready, or showing wins; `slot` is live.
  bool Idle() const;
};

// Spinning shows the stop look (a press then stops the reels early); snapping disables it; ready
// and showing wins, it is available while the balance covers the bet. A state with no machine
// step (dirty) leaves it as it is.
class SpinButton : public SlotStateButton {
  ENGINE_COMPONENT(SpinButton)

 public:
  std::string stopSprite;

  void Update() override;
};

// Available only while the machine is ready or showing wins.
class BetStateButton : public SlotStateButton {
 public:
  void Update() override;
};

class BetButton : public BetStateButton {
  ENGINE_COMPONENT(BetButton)
};

class MaxBetButton : public BetStateButton {
  ENGINE_COMPONENT(MaxBetButton)
};
