#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/message_argument.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

// A call set up in a scene: a named message to the object that carries `targetBehavior`, with
// at most one argument.
struct CallbackTrigger {
  engine::Ref<engine::Component> targetBehavior;
  std::string callbackMethod;
  engine::Ref<engine::SceneObject> gameObjectParameter;
  engine::Ref<engine::Component> monoParameter;
  std::string intParameter;
  std::string floatParameter;
  std::string stringParameter;
  // Through the target's object when on, through the target component when off; either way
  // every component of that object with the method receives it.
  bool useGameObject = true;

  // The argument that is sent: a live component, else a live object, else the text, else the
  // float, else the integer (numbers written with invariant rules), else none. Throws
  // engine::FormatError for a number that does not read.
  engine::MessageArgument Argument() const;

  // Delivers the records in order, over a copy of the list. A number that does not read or a
  // record without a live target throws there: the records before it have been delivered, the
  // ones after it are not.
  static void ProcessCallbacks(const std::vector<CallbackTrigger>& callbacks);
};
