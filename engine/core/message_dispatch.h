#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/message_argument.h"

namespace engine::detail {

enum class MessageReach { Object, ObjectAndDescendants, ObjectAndParents };

// Calls the named message on every component that registered it, over the objects the reach
// covers; logs a missing receiver when one is required.
void DispatchMessage(const SceneObject& object, MessageReach reach, std::string_view name,
                     const MessageArgument& argument, SendMessageOptions options);

}  // namespace engine::detail
