#pragma once

#include <span>

#include "engine/anim/animation_clip.h"

namespace engine {

class Component;

// Sends each event as the named message of its function, with its argument, to the components
// of `animated`'s object. An event without a receiver is an error logged.
void DeliverAnimationEvents(const Component& animated, std::span<const FiredAnimationEvent> events);

// The event whose message is being sent, with the clip that sent it and that clip's weight, so a
// receiver can ignore events of clips blended out; null outside a delivery.
const FiredAnimationEvent* CurrentAnimationEvent();

}  // namespace engine
