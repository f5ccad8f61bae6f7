#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/scene_event.h"
#include "engine/core/scene_object.h"

namespace KORVEX {

// Which tags count. An empty list lets every tag through; otherwise a tag counts when it equals
// an entry exactly, case included.
struct TagMask {
  std::vector<std::string> m_tags{"Player"};

  const std::vector<std::string>& tags() const { return m_tags; }
  void SetTags(std::vector<std::string> tags) { m_tags = std::move(tags); }
  bool IsInTagMask(std::string_view tag) const;
};

// The base of tag-filtered contact components: a cool-down `timer` that is 0 on each enable,
// falls by the game's frame time every frame (below 0 too) and is set to `resetTime` on every
// trigger enter and exit that a subclass leaves to this base.
class TagLayerMaskEvent : public engine::Behaviour {
  ENGINE_COMPONENT(TagLayerMaskEvent)

 public:
  TagMask tagMask;
  // Counted by IsObjectOnLayer only, for subclasses.
  std::int32_t layerMask = 0;
  float resetTime = 1.0f;

  float timer() const { return timer_; }
  bool IsTagInMask(std::string_view tag) const { return tagMask.IsInTagMask(tag); }
  bool IsObjectOnLayer(int layer) const;
  void ResetTimer() { timer_ = resetTime; }

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  float timer_ = 0.0f;
};

namespace Events {

// A scene event with the scene object that touched.
using SceneObjectEvent = engine::SceneEvent<engine::Ref<engine::SceneObject>>;

}  // namespace Events

}  // namespace KORVEX
