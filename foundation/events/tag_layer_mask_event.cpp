/*
 * Filters contacts by tag or layer and keeps the cool-down that subclasses read through `timer`.
 */
#include "foundation/events/tag_layer_mask_event.h"

#include <algorithm>

#include "action/layer_extensions.h"
#include "engine/core/time.h"

namespace KORVEX {

bool TagMask::IsInTagMask(std::string_view tag) const {
  return m_tags.empty() || std::find(m_tags.begin(), m_tags.end(), tag) != m_tags.end();
}

bool TagLayerMaskEvent::IsObjectOnLayer(int layer) const { return LayerExtensions::IsLayerInMask(layerMask, layer); }

void TagLayerMaskEvent::OnEnable() { timer_ = 0.0f; }

// With `resetTime` 1 and frames of 0.25 s the timer reads 0 after four frames and -0.25 after
// five, so test for "at or below 0".
void TagLayerMaskEvent::Update() { timer_ -= engine::Time::deltaTime(); }

void TagLayerMaskEvent::OnTriggerEnter(engine::Collider& /*other*/) { ResetTimer(); }

void TagLayerMaskEvent::OnTriggerExit(engine::Collider& /*other*/) { ResetTimer(); }

}  // namespace KORVEX
