#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/static_reset.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"

// The roll of production credits, one per scene (a later one removes its object): once the fade
// image has been disabled, the panel starts scrolling `ScrollDelay` seconds of real time later,
// moving up `ScrollSpeed` units per second of real time, and the credits canvas goes when the
// panel has moved half its height.
class CreditScroll : public engine::Behaviour {
  ENGINE_COMPONENT(CreditScroll)

 public:
  static inline engine::Resettable<engine::Ref<CreditScroll>> Instance;

  engine::Ref<engine::SceneObject> ProductionCreditsCanvas;
  // The image at "_ProductionCreditsCanvas/FadeScreenPanel" unless set.
  engine::Ref<engine::Image> FadeScreenImage;
  engine::Ref<engine::SceneObject> ScrollPanel;
  // Not read.
  float MusicDelay = 2.0f;
  float ScrollDelay = 0.25f;
  float ScrollSpeed = 1.0f;
  bool doScroll = false;

  bool IsScrolling() const { return doScroll; }
  // Removes the credits canvas once `delay` seconds of level time have passed from now.
  void ExitCreditsButtonClick(float delay = 0.0f);
  void DestroyCreditCanvas();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine ExitAfter(float delay);
  engine::Routine BeginScrolling();

  engine::Ref<engine::RectTransform> panel_;
  bool scrollScheduled_ = false;
};

// Sizes the credits panel to the screen in each UI pass: a panel no wider than the screen whose
// width changed gets a height of `m_heightMultiplier` times its width, and then (unless the roll
// is scrolling) is put back at the top of the screen a frame later, as after each enable.
class CreditScrollResizer : public engine::Behaviour, public engine::IUiPassHandler {
  ENGINE_COMPONENT(CreditScrollResizer)

 public:
  std::int32_t m_heightMultiplier = 4;
  float lastRectWidth = -1.0f;
  bool updatingY = false;

  void Awake() override { rect_ = GetComponent<engine::RectTransform>(); }
  void OnEnable() override { Reposition(); }
  void OnUiPass() override;

 private:
  void Reposition();
  engine::Routine RepositionNextFrame();

  engine::Ref<engine::RectTransform> rect_;
};
