#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/math/gradient.h"
#include "engine/ui/graphic.h"

// Runs graphics' colours through `colorOverTime` over `transitionTime` seconds from each enable,
// after `startDelay`: once, or over and over while `endlessLoop` is set, raising
// `eventTransitionComplete` at the end (and, with `invokeCompleteEventOnLoop`, at the end of every
// cycle). A disable stops it; destroyed graphics are skipped.
class GraphicColorTransition : public engine::Behaviour {
  ENGINE_COMPONENT(GraphicColorTransition)

 public:
  // Unless set, its own graphic and then every graphic on its object and its children (its own
  // therefore twice).
  std::vector<engine::Ref<engine::Graphic>> graphics;
  bool useUnscaledTime = false;
  bool endlessLoop = true;
  bool invokeCompleteEventOnLoop = true;
  float startDelay = 0.0f;
  float transitionTime = 1.0f;
  engine::Gradient colorOverTime;
  engine::SceneEvent<> eventTransitionComplete;
  // Cleared when no graphic was found.
  bool hasGraphics = true;

  // A running loop finishes on its next frame.
  void Stop() { endlessLoop = false; }

  // For scene bindings.
  void EnableComponent(const engine::Ref<engine::Behaviour>& component);
  void DisableComponent(const engine::Ref<engine::Behaviour>& component);
  void EnableObject(const engine::Ref<engine::SceneObject>& object);
  void DisableObject(const engine::Ref<engine::SceneObject>& object);
  void EnableGameObject(const engine::Ref<engine::SceneObject>& object, bool value);
  void DestroyObject(const engine::Ref<engine::SceneObject>& object);

  void Awake() override { CollectGraphics(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void CollectGraphics();
  void Paint(float position) const;
  engine::Routine DoGraphicColorTransition();
};
