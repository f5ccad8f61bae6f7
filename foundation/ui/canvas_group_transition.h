#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/canvas_group.h"

// The opacity fade of a canvas group: each enable after the component started runs the
// transition from its start (`alphaCurve` over `transitionTime`, after `transitionDelay`); a
// disable stops it where it is.
class CanvasGroupTransition : public engine::Behaviour {
  ENGINE_COMPONENT(CanvasGroupTransition)

 public:
  bool enableCanvasOnStart = true;
  // The group on its object, else on its nearest parent, unless set.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool enableCanvasGroupOnStart = true;
  // Editor previews only.
  bool quickInEditor = false;
  float editorSpeed = 0.25f;
  bool useUnscaledTime = true;
  float transitionDelay = 0.0f;
  engine::AnimationCurve alphaCurve;
  float transitionTime = 0.5f;
  engine::SceneEvent<> onTransitionStart;
  engine::SceneEvent<> onTransitionCompelte;
  bool hasStarted = false;

  float currentTime() const { return currentTime_; }
  void SetCurrentTime(float seconds) { currentTime_ = seconds; }
  // Moves a running transition to that fraction of its time.
  void SetEval(float value) { currentTime_ = transitionTime * value; }
  void DestroyGameObject(const engine::Ref<engine::SceneObject>& object);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void BeginTransition();
  void SetAlpha(float alpha) const;
  engine::Routine Transition();

  float currentTime_ = 0.0f;
};
