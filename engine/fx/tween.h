#pragma once

#include <functional>
#include <memory>

#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/fx/easing.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

namespace detail {
class TweenState;
}

// A handle to a running tween; it outlives the tween harmlessly (every query then answers
// false and every call does nothing). Settings return the handle so they chain.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  // Not killed yet (a completed tween is killed unless auto-kill is off).
  bool IsActive() const;
  // Active, not paused and not complete.
  bool IsPlaying() const;
  bool IsComplete() const;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetUpdate(TimeBase base);
  Tween& SetAutoKill(bool autoKill);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  void Pause();
  void Play();
  // Jumps to the end value and runs the completion, once.
  void Complete();
  // Stops it where it is, or at its end with its completion when `complete`.
  void Kill(bool complete = false);

 private:
  std::weak_ptr<detail::TweenState> state_;
};

// Tweens move values from where they are at their start (after any delay) to an end value
// over a duration, once per frame before Update. Defaults: game time (a zero time scale holds
// them), ease out quadratic, killed when complete. Integer values round half away from zero.
// Game code they call (setters, callbacks) runs inside the failure boundary: a setter that
// throws is logged and kills its tween.
class Tweens {
 public:
  // Sets the defaults; calling it again changes nothing.
  static void Init();
  static inline Resettable<Ease> defaultEase{Ease::OutQuad};
  static inline Resettable<bool> defaultAutoKill{true};

  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
  // Runs `callback` once after `delay` seconds.
  static Tween DelayedCall(float delay, std::function<void()> callback);

  // Answers how many were killed.
  static int KillAll(bool complete = false);
  static int TotalPlaying();

  // The frame's step; the runtime calls it before Update.
  static void Advance(float gameSeconds, float realSeconds);

 private:
  static Tween Start(std::shared_ptr<detail::TweenState> state);
};

}  // namespace engine
