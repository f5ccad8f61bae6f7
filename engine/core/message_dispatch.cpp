/*
 * Delivers a named message to one object, to its subtree with parents first, or up its chain of
 * parents, and logs an error when a required receiver is absent. Each reach comes down to Deliver,
 * which looks the name up in a component's member table and runs the handler through CallGameCode.
 * Receivers and children are gathered into Refs before the calls, because a handler may change the
 * hierarchy being walked.
 */
#include "engine/core/message_dispatch.h"

#include <string>
#include <vector>

#include "engine/core/call_game_code.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine::detail {
namespace {

// Answers whether a component of the object registered the message.
bool Deliver(const SceneObject& object, std::string_view name, const MessageArgument& argument) {
  bool received = false;
  std::vector<Ref<Component>> receivers;
  for (const auto& component : object.components()) receivers.emplace_back(*component);
  for (const Ref<Component>& receiver : receivers) {
    Component* component = receiver.get();
    if (!component) continue;
    const MemberTable::Entry* message = component->members().FindMessage(name);
    if (!message) continue;
    // Counts as received even if the argument is refused below, so a mismatch is not also logged
    // as a missing receiver.
    received = true;
    // Starts true so that a call ending without a result logs no mismatch; false means the handler
    // itself never ran.
    bool accepted = true;
    CallGameCode(fmt::format("Message {}", name), component, [&] { accepted = message->call(*component, argument); });
    if (!accepted && argument.kind() == MessageArgumentKind::Component && message->parameter == argument.kind()) {
      Log::Error("Message \"{}\" of {} takes another kind of component than {}", name, *component,
                 argument.component());
    } else if (!accepted && message->parameter == argument.kind()) {
      Log::Error("Message \"{}\" of {} takes another kind of record", name, *component);
    } else if (!accepted) {
      Log::Error("Message \"{}\" of {} takes {} but was sent {}", name, *component, KindName(message->parameter),
                 KindName(argument.kind()));
    }
  }
  return received;
}

bool DeliverDown(const SceneObject& object, std::string_view name, const MessageArgument& argument) {
  bool received = Deliver(object, name, argument);
  std::vector<Ref<Transform>> children;
  for (int i = 0; i < object.transform().childCount(); ++i) children.emplace_back(object.transform().GetChild(i));
  for (const Ref<Transform>& child : children) {
    // The recursive call stands left of ||, so an earlier receiver does not short-circuit delivery
    // to the later children.
    if (child) received = DeliverDown(child->sceneObject(), name, argument) || received;
  }
  return received;
}

}  // namespace

void DispatchMessage(const SceneObject& object, MessageReach reach, std::string_view name,
                     const MessageArgument& argument, SendMessageOptions options) {
  bool received = false;
  switch (reach) {
    case MessageReach::Object:
      received = Deliver(object, name, argument);
      break;
    case MessageReach::ObjectAndDescendants:
      received = DeliverDown(object, name, argument);
      break;
    case MessageReach::ObjectAndParents:
      // The parent is read after this level's handlers have run, so moving the object from a
      // handler changes the remaining path.
      for (Ref<Transform> at(object.transform()); at; at = at->parent()) {
        received = Deliver(at->sceneObject(), name, argument) || received;
      }
      break;
  }
  if (!received && options == SendMessageOptions::RequireReceiver) {
    Log::Error("Message \"{}\" has no receiver on {}", name, object);
  }
}

}  // namespace engine::detail
