/*
 * Wraps a scene object as a message argument and words each argument kind for error texts.
 */
#include "engine/core/message_argument.h"

#include "engine/core/scene_object.h"

namespace engine {

MessageArgument::MessageArgument(SceneObject& object) : value_(ObjectRef{Ref<SceneObject>(object)}) {}

// Each phrase carries its own article so that it fits after a verb, as in "takes an integer but
// was sent a text".
std::string_view KindName(MessageArgumentKind kind) {
  switch (kind) {
    case MessageArgumentKind::None:
      return "no argument";
    case MessageArgumentKind::Integer:
      return "an integer";
    case MessageArgumentKind::Float:
      return "a float";
    case MessageArgumentKind::Text:
      return "a text";
    case MessageArgumentKind::SceneObject:
      return "a scene object";
    case MessageArgumentKind::Component:
      return "a component";
    case MessageArgumentKind::Record:
      return "a record";
    case MessageArgumentKind::Bool:
      return "a flag";
  }
  return "";
}

}  // namespace engine
