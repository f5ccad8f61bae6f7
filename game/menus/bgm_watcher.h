#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

// Removes the background music's object ("BGMPlayer", looked up when it first runs) on request.
class BGMWatcher : public engine::Behaviour {
  ENGINE_COMPONENT(BGMWatcher)

 public:
  // Nothing when the object is gone or was never found.
  void KillBGM();

  void Start() override;

 private:
  static void RegisterMembers(engine::MemberTable& table) { table.RegisterMessage("KillBGM", &BGMWatcher::KillBGM); }

  engine::Ref<engine::SceneObject> musicPlayer_;
};
