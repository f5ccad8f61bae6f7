#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_module.h"
#include "engine/core/behaviour.h"

namespace engine {

// The simple player of one clip at a time: with `playAutomatically` it starts its clip from
// the beginning each time it becomes enabled, and stops at the clip's end unless the clip
// loops. Its events reach the object's components as named messages. Game time × `speed`.
class Animation final : public Behaviour, public Animated {
  ENGINE_COMPONENT(Animation)

 public:
  Animation() = default;

  AnimationClipPtr clip;
  std::vector<AnimationClipPtr> clips;  // what Play by name may pick, besides `clip`
  bool playAutomatically = true;
  float speed = 1.0f;

  // False when there is nothing to play (no clip, or the component is not active and enabled).
  bool Play();
  bool Play(std::string_view clipName);
  void Stop();

  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view clipName) const { return playing_ && playing_->name == clipName; }
  // Seconds into the playing clip.
  float time() const { return time_.seconds; }

  void Animate(float gameSeconds, float realSeconds) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Start(AnimationClipPtr chosen);

  AnimationClipPtr playing_;
  ClipTime time_;
  bool fresh_ = false;
  std::vector<FiredAnimationEvent> eventsToSend_;
};

}  // namespace engine
