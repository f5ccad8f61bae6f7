#include "engine/anim/animation_events.h"

#include <variant>

#include "engine/core/scene_object.h"

namespace engine {
namespace {

MessageArgument ToMessageArgument(const AnimationEventArgument& argument) {
  return std::visit(
      [](const auto& value) -> MessageArgument {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
          return {};
        } else {
          return MessageArgument(value);
        }
      },
      argument);
}

}  // namespace

void DeliverAnimationEvents(const Component& animated, std::span<const AnimationEvent* const> events) {
  for (const AnimationEvent* event : events) {
    animated.SendMessage(event->functionName, ToMessageArgument(event->argument));
  }
}

}  // namespace engine
