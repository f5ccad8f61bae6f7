#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_events.h"

namespace engine {

bool Animation::Play() { return Start(clip); }

bool Animation::Play(std::string_view clipName) {
  auto named = [clipName](const AnimationClipPtr& candidate) { return candidate && candidate->name == clipName; };
  if (named(clip)) return Start(clip);
  auto found = std::ranges::find_if(clips, named);
  return Start(found == clips.end() ? nullptr : *found);
}

bool Animation::Start(AnimationClipPtr chosen) {
  if (!chosen || !isActiveAndEnabled()) return false;
  playing_ = std::move(chosen);
  time_ = 0.0f;
  fresh_ = true;
  return true;
}

void Animation::Stop() {
  playing_.reset();
  time_ = 0.0f;
}

void Animation::Animate(float gameSeconds, float /*realSeconds*/) {
  if (!playing_) return;
  // Keep the clip while its events run: a handler may play another.
  AnimationClipPtr current = playing_;
  float from = fresh_ ? JustBefore(time_) : time_;
  fresh_ = false;
  time_ += gameSeconds * speed;
  eventsToSend_.clear();
  current->CollectEvents(from, time_, eventsToSend_);
  if (time_ >= current->length) {
    if (current->loop && current->length > 0.0f) {
      time_ = std::fmod(time_, current->length);
    } else {
      Stop();
    }
  }
  DeliverAnimationEvents(*this, eventsToSend_);
}

void Animation::OnEnable() {
  Stop();  // a copy of a playing animation starts afresh too
  AnimationModule::Current().Add(*this);
  if (playAutomatically) Play();
}

void Animation::OnDisable() {
  Stop();
  AnimationModule::Current().Remove(*this);
}

}  // namespace engine
