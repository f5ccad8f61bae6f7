#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/reset/static_reset.h"
#include "engine/ui/gui_handler.h"
#include "engine/ui/gui_skin.h"

class Slot;

// The slot kit's launcher for trying machines without the game's HUD: a screen menu of the
// example machines, which loads one from the resources by name and gives it the bankroll as the
// player's balance; unloading takes the balance back into the bankroll and saves it under
// "credits". For test scenes only.
class SlotManager : public engine::Behaviour, public engine::IGuiHandler {
  ENGINE_COMPONENT(SlotManager)

 public:
  // Read the saved bankroll at creation.
  bool loadCredits = false;
  std::int32_t credits = 0;
  std::shared_ptr<engine::GuiSkin> skin;
  // The menu's title, the scene object named "title".
  engine::Ref<engine::SceneObject> title;
  // The loaded machine.
  engine::Ref<Slot> slot;

  // The kept launcher: else the first in the loaded scenes, else a new "SlotManager" object's.
  static engine::Ref<SlotManager> instance();

  void Awake() override;
  void OnApplicationQuit() override { s_Instance = engine::Ref<SlotManager>(); }
  void OnGUI() override;

  // An unknown name is logged as an error and loads nothing.
  void loadSlot(const std::string& slotPrefabName);
  void unloadSlot();
  void saveCredits() const;

 private:
  void DrawMenu();

  static inline engine::Resettable<engine::Ref<SlotManager>> s_Instance;
};
