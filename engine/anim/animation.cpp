/*
 * Plays one clip at a time: Start resets the clock, and each Animate call moves it, gathers the
 * events passed and delivers them. The player is registered with the current AnimationModule only
 * between OnEnable and OnDisable.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/anim/animation_events.h"

namespace engine {

bool Animation::Play() { return Start(clip); }

bool Animation::Play(std::string_view clipName) {
  auto named = [clipName](const AnimationClipPtr& candidate) { return candidate && candidate->name == clipName; };
  if (named(clip)) return Start(clip);
  auto found = std::ranges::find_if(clips, named);
  // An unknown name makes Start return false, and the clip already playing goes on.
  return Start(found == clips.end() ? nullptr : *found);
}

bool Animation::Start(AnimationClipPtr chosen) {
  if (!chosen || !isActiveAndEnabled()) return false;
  playing_ = std::move(chosen);
  time_ = {};
  fresh_ = true;
  return true;
}

void Animation::Stop() {
  playing_.reset();
  time_ = {};
}

void Animation::Animate(float gameSeconds, float /*realSeconds*/) {
  if (!playing_) return;
  // Keep the clip while its events run: a handler may play another.
  AnimationClipPtr current = playing_;
  // Only the first step after Start counts from just before zero, so an event at 0 fires once.
  const ClipTime from = fresh_ ? JustBefore(time_) : time_;
  fresh_ = false;
  time_ = Advanced(time_, gameSeconds * speed, current->length);
  eventsToSend_.clear();
  current->CollectEvents(from, time_, eventsToSend_);
  const bool ended = time_.loops > 0 || time_.seconds >= current->length;
  // Stopping comes before delivery, or it would cancel a clip that a handler has just started.
  if (ended && !(current->loop && current->length > 0.0f)) Stop();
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
