#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"

class CountAnimation;

enum class SlideType { SlideIn = 0, SlideOut = 1 };
enum class SlideAnchor { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// Slides a UI element in from a side of its parent to where it was made, or out from where it
// is to a side, in real time; a chained animation goes first. On arrival it starts the count
// animation on its object or below and waits for it, else it ends. Moves only after Animate (or
// an enable with actWhenEnabled).
class SlideAnimation : public engine::Behaviour {
 public:
  SlideType slideType = SlideType::SlideIn;
  SlideAnchor slideInFrom = SlideAnchor::Right;
  SlideAnchor slideOutTo = SlideAnchor::Left;
  bool actWhenEnabled = false;
  bool playSound = true;
  engine::Ref<engine::AudioSource> slidingAudioSource;
  // Anchored-position units per second of real time.
  float animationSpeed = 4000.0f;
  // Of the same kind; this one waits until that one has ended.
  engine::Ref<SlideAnimation> chainAnimation;
  engine::SceneEvent<> onSlideInComplete;
  engine::SceneEvent<> onSlideOutComplete;

  bool actNow = false;
  bool endedAnimation = false;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Vector2 onScreenPosition{0.0f};
  engine::Vector2 offScreenPosition{0.0f};
  engine::Vector2 targetPosition{0.0f};
  engine::Ref<CountAnimation> countAnimation;

  virtual void Animate();
  void SetTypeToSlideIn() { slideType = SlideType::SlideIn; }
  void SetTypeToSlideOut() { slideType = SlideType::SlideOut; }
  void SetSlideFromLeft() { slideInFrom = SlideAnchor::Left; }
  void SetSlideFromRight() { slideInFrom = SlideAnchor::Right; }
  void SetSlideFromTop() { slideInFrom = SlideAnchor::Top; }
  void SetSlideFromBottom() { slideInFrom = SlideAnchor::Bottom; }
  void SetSlideToLeft() { slideOutTo = SlideAnchor::Left; }
  void SetSlideToRight() { slideOutTo = SlideAnchor::Right; }
  void SetSlideToTop() { slideOutTo = SlideAnchor::Top; }
  void SetSlideToBottom() { slideOutTo = SlideAnchor::Bottom; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 protected:
  SlideAnimation() = default;
  SlideAnimation(const SlideAnimation&) = default;
  // What an animation that ended without a count does then.
  virtual void OnEnded() = 0;

 private:
  engine::Vector2 SidePosition(SlideAnchor side) const;
  void Arrive();

  bool arrived_ = false;
};

// For buttons: its sliding sound ignores the listener's pause and volume, and it disables itself
// at the end unless it acts on every enable.
class ButtonSlideAnimation : public SlideAnimation {
  ENGINE_COMPONENT(ButtonSlideAnimation)

 public:
  ButtonSlideAnimation() = default;
  void Animate() override;

 protected:
  void OnEnded() override;
};

// For panels: it disables itself at the end when asked to.
class PanelSlideAnimation : public SlideAnimation {
  ENGINE_COMPONENT(PanelSlideAnimation)

 public:
  PanelSlideAnimation() = default;
  bool disableOnFinish = false;

 protected:
  void OnEnded() override;
};
