/*
 * Moves an element in three stages: Animate sets the target and arms the motion, Update steps
 * toward it each frame, and Arrive snaps to it and raises the completion event. The flag actNow
 * arms the motion, arrived_ stops it, and endedAnimation releases an animation chained to this
 * one. When there is a count animation, Arrive leaves endedAnimation unset, so a chained one waits
 * for the count as well.
 */
#include "game/rewards/slide_animation.h"

#include "engine/core/time.h"
#include "engine/math/vector_math.h"
#include "game/rewards/count_animation.h"

namespace {
constexpr float kArrivalDistance = 0.001f;
}

void SlideAnimation::Awake() {
  rectTransform = GetComponent<engine::RectTransform>();
  // Recorded before any slide moves the element, as slide-ins end here and SidePosition builds on
  // it.
  if (rectTransform) onScreenPosition = rectTransform->anchoredPosition;
  // Its children are still being activated when it is created.
  countAnimation = GetComponentInChildren<CountAnimation>(true);
}

void SlideAnimation::OnEnable() {
  if (actWhenEnabled) Animate();
}

// Positions are anchored positions: a side lies one width or height away from where the
// element was made.
engine::Vector2 SlideAnimation::SidePosition(SlideAnchor side) const {
  // The sliding axis is replaced and the other kept: an element of 300 by 100 made at (20, 40)
  // gets (-300, 40) for Left and (20, 100) for Top.
  const engine::Vector2 size = rectTransform ? rectTransform->rect().Size() : engine::Vector2(0.0f);
  switch (side) {
    case SlideAnchor::Left:
      return {-size.x, onScreenPosition.y};
    case SlideAnchor::Right:
      return {size.x, onScreenPosition.y};
    case SlideAnchor::Top:
      return {onScreenPosition.x, size.y};
    case SlideAnchor::Bottom:
      return {onScreenPosition.x, -size.y};
  }
  return onScreenPosition;
}

void SlideAnimation::Animate() {
  if (slideType == SlideType::SlideIn) {
    offScreenPosition = SidePosition(slideInFrom);
    targetPosition = onScreenPosition;
    if (rectTransform) rectTransform->anchoredPosition = offScreenPosition;
  } else {
    targetPosition = SidePosition(slideOutTo);
  }
  // Clearing both flags lets a finished slide run again and makes an animation chained to it wait
  // anew.
  endedAnimation = false;
  arrived_ = false;
  actNow = true;
}

void SlideAnimation::Update() {
  if (!actNow || endedAnimation || arrived_ || !rectTransform) return;
  // The flag starts out false, so this one also waits for a chained animation that has not been
  // started yet.
  if (chainAnimation && !chainAnimation->endedAnimation) return;
  // Runs on every moving frame, hence the isPlaying test: the sound is started again only after it
  // has run out.
  if (slidingAudioSource && !slidingAudioSource->isPlaying() && playSound) slidingAudioSource->Play();
  engine::Vector2& position = rectTransform->anchoredPosition;
  // At 4000 units per second, a frame of 0.016 s allows a step of 64 units.
  position = engine::MoveTowards(position, targetPosition, animationSpeed * engine::Time::unscaledDeltaTime());
  if (glm::distance(position, targetPosition) < kArrivalDistance) Arrive();
}

void SlideAnimation::Arrive() {
  if (slidingAudioSource && slidingAudioSource->isPlaying() && playSound) slidingAudioSource->Stop();
  rectTransform->anchoredPosition = targetPosition;
  arrived_ = true;
  if (slideType == SlideType::SlideOut) {
    onSlideOutComplete.Invoke();
  } else {
    onSlideInComplete.Invoke();
  }
  // The count ends this animation when it is done.
  if (countAnimation) {
    if (!countAnimation->counting()) countAnimation->Count();
    return;
  }
  endedAnimation = true;
  OnEnded();
}

void ButtonSlideAnimation::Animate() {
  if (slidingAudioSource) {
    slidingAudioSource->ignoreListenerPause = true;
    slidingAudioSource->ignoreListenerVolume = true;
  }
  SlideAnimation::Animate();
}

void ButtonSlideAnimation::OnEnded() {
  if (!actWhenEnabled) SetEnabled(false);
}

void PanelSlideAnimation::OnEnded() {
  if (disableOnFinish) SetEnabled(false);
}
