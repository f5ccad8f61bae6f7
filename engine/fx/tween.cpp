/*
 * Runs tweens. Each is a TweenState kept alive by the running list, while a Tween handle must lock
 * its reference, so its calls do nothing once the state is gone. Tweens::To and DelayedCall build
 * a state and pass it to Start. Tweens::Advance moves a snapshot of the list on; a state past its
 * delay goes through Reach, which writes the value, then runs onUpdate and, at the end,
 * onComplete. Killing only sets a flag, and the erase at the end of Advance or KillAll drops the
 * state.
 */
#include "engine/fx/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/call_game_code.h"
#include "engine/core/runtime.h"
#include "engine/fx/fx_module.h"
#include "engine/math/numeric_conversion.h"

namespace engine {
namespace detail {

// One tween's timing and callbacks; `Apply` writes the value for an eased progress.
class TweenState {
 public:
  virtual ~TweenState() = default;

  // Both defaults are copied when the state is made, so changing them later affects new tweens
  // only.
  Ease ease = Tweens::defaultEase;
  bool autoKill = Tweens::defaultAutoKill;
  TimeBase base = TimeBase::Game;
  float delay = 0.0f;
  float duration = 0.0f;
  float elapsed = 0.0f;
  bool paused = false;
  bool complete = false;
  bool killed = false;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  // Moves on by `seconds` of its clock.
  void Advance(float seconds) {
    if (killed || paused || complete) return;
    elapsed += seconds;
    if (elapsed < delay) return;
    // elapsed includes the delay: with delay 1 and duration 2, elapsed 2 gives 0.5, and elapsed 4
    // gives 1.5, which is capped to 1. A zero duration counts as finished instead of dividing by
    // zero.
    float progress = duration > 0.0f ? (elapsed - delay) / duration : 1.0f;
    Reach(std::min(progress, 1.0f));
  }

  // Jumps to the end whatever the delay or pause; a tween already complete or killed is left
  // alone, so onComplete does not run again.
  void Finish() {
    if (!killed && !complete) Reach(1.0f);
  }

 private:
  // Writes the value at `progress`, then completes at 1; game code failures kill the tween.
  // Completion is settled before any game code runs: a callback that completes or kills the
  // tween finds it complete already, so it completes once.
  void Reach(float progress) {
    const bool completing = progress >= 1.0f;
    if (completing) complete = true;
    bool wrote = CallGameCode("Tween", nullptr, [&] { Apply(EaseValue(ease, progress)); });
    // A failed write takes back the early completion, and neither callback runs.
    if (!wrote) {
      killed = true;
      complete = false;
      return;
    }
    if (onUpdate) CallGameCode("Tween update", nullptr, onUpdate);
    if (!completing) return;
    if (onComplete) CallGameCode("Tween completion", nullptr, onComplete);
    // Read after the callbacks, so onComplete can still change it. With autoKill off the finished
    // state stays in the running list until something kills it.
    if (autoKill) killed = true;
  }

  virtual void Apply(float eased) = 0;
};

namespace {

float Interpolate(float from, float to, float eased) { return from + (to - from) * eased; }
Vector3 Interpolate(const Vector3& from, const Vector3& to, float eased) { return from + (to - from) * eased; }
Color Interpolate(const Color& from, const Color& to, float eased) { return from + (to - from) * eased; }
int Interpolate(int from, int to, float eased) {
  float value = static_cast<float>(from) + static_cast<float>(to - from) * eased;
  // From 10 to 0 at 0.25 the value is 7.5 and becomes 8.
  return FloatToInt(std::round(value));  // halves away from zero
}

template <class T>
class ValueTween final : public TweenState {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 private:
  void Apply(float eased) override {
    // The start is read at the first write, not at creation, so a delayed tween sets out from the
    // value found when its delay ends.
    if (!started_) {
      start_ = getter_();
      started_ = true;
    }
    setter_(Interpolate(start_, end_, eased));
  }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
  bool started_ = false;
};

// Has no value to write. Its duration stays 0, so it completes on the first step that reaches the
// delay, and its onComplete is the delayed call.
class CallTween final : public TweenState {
 private:
  void Apply(float /*eased*/) override {}
};

Resettable<std::vector<std::shared_ptr<TweenState>>> running;
// Tweens started or killed by callbacks during a step must not disturb its walk.
std::vector<std::shared_ptr<TweenState>> stepping;

template <class T>
std::shared_ptr<TweenState> MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  auto state = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end);
  state->duration = std::max(duration, 0.0f);
  return state;
}

}  // namespace
}  // namespace detail

// Stays true after completion when autoKill is off.
bool Tween::IsActive() const {
  auto state = state_.lock();
  return state && !state->killed;
}

// Also true while the delay is still running.
bool Tween::IsPlaying() const {
  auto state = state_.lock();
  return state && !state->killed && !state->paused && !state->complete;
}

// Reads false again once an auto-killed state has been erased from the list.
bool Tween::IsComplete() const {
  auto state = state_.lock();
  return state && state->complete;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto state = state_.lock()) state->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetUpdate(TimeBase base) {
  if (auto state = state_.lock()) state->base = base;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto state = state_.lock()) state->autoKill = autoKill;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto state = state_.lock()) state->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto state = state_.lock()) state->onComplete = std::move(callback);
  return *this;
}

void Tween::Pause() {
  if (auto state = state_.lock()) state->paused = true;
}

void Tween::Play() {
  if (auto state = state_.lock()) state->paused = false;
}

void Tween::Complete() {
  if (auto state = state_.lock()) state->Finish();
}

void Tween::Kill(bool complete) {
  // This local pointer keeps the state alive while Finish runs callbacks, which may call KillAll
  // and erase it from the list.
  auto state = state_.lock();
  if (!state) return;
  if (complete) state->Finish();
  state->killed = true;
}

void Tweens::Init() {
  defaultEase = Ease::OutQuad;
  defaultAutoKill = true;
}

Tween Tweens::Start(std::shared_ptr<detail::TweenState> state) {
  // A tween started by a callback joins this list and not the snapshot being stepped, so its first
  // step is the next Advance.
  detail::running.get().push_back(state);
  if (Runtime::Exists()) FxModule::Current();  // the module steps tweens each frame
  return Tween(state);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return Start(detail::MakeValue(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration) {
  return Start(detail::MakeValue(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
  return Start(detail::MakeValue(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return Start(detail::MakeValue(std::move(getter), std::move(setter), end, duration));
}

// Even a delay of 0 waits for the next Advance. The callback takes the onComplete slot, so calling
// OnComplete on the returned handle replaces it.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback) {
  auto state = std::make_shared<detail::CallTween>();
  state->delay = std::max(delay, 0.0f);
  state->ease = Ease::Linear;
  state->onComplete = std::move(callback);
  return Start(std::move(state));
}

int Tweens::KillAll(bool complete) {
  int killed = 0;
  // A copy: completions may start tweens, and this may run inside a step.
  std::vector<std::shared_ptr<detail::TweenState>> all = detail::running.get();
  // Tweens started by these completions are not in the copy, so they survive and are not counted.
  for (const auto& state : all) {
    if (state->killed) continue;
    if (complete) state->Finish();
    state->killed = true;
    ++killed;
  }
  std::erase_if(detail::running.get(), [](const auto& state) { return state->killed; });
  return killed;
}

int Tweens::TotalPlaying() {
  return static_cast<int>(std::ranges::count_if(
      detail::running.get(), [](const auto& state) { return !state->killed && !state->paused && !state->complete; }));
}

void Tweens::Advance(float gameSeconds, float realSeconds) {
  detail::stepping.assign(detail::running.get().begin(), detail::running.get().end());
  for (const auto& state : detail::stepping) {
    // A state killed earlier in this walk is still in the snapshot, but its Advance returns at
    // once.
    state->Advance(state->base == TimeBase::Real ? realSeconds : gameSeconds);
  }
  // Gives up the snapshot's references, so that the erase below can free the killed states.
  detail::stepping.clear();
  std::erase_if(detail::running.get(), [](const auto& state) { return state->killed; });
}

}  // namespace engine
