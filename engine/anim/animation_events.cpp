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

// Set only while a delivery runs; a receiver that steps another animator nests a delivery,
// which puts back the outer event when it ends.
const FiredAnimationEvent* current = nullptr;

class CurrentEventScope {
 public:
  explicit CurrentEventScope(const FiredAnimationEvent& event) : outer_(current) { current = &event; }
  ~CurrentEventScope() { current = outer_; }
  CurrentEventScope(const CurrentEventScope&) = delete;
  CurrentEventScope& operator=(const CurrentEventScope&) = delete;

 private:
  const FiredAnimationEvent* outer_;
};

}  // namespace

void DeliverAnimationEvents(const Component& animated, std::span<const FiredAnimationEvent> events) {
  for (const FiredAnimationEvent& fired : events) {
    CurrentEventScope scope(fired);
    animated.SendMessage(fired.event->functionName, ToMessageArgument(fired.event->argument));
  }
}

const FiredAnimationEvent* CurrentAnimationEvent() { return current; }

}  // namespace engine
